/*
 * Draws a sprite, or a plain tinted box when none is set, into the object's rectangle. SetSprite
 * looks a path up in the sprite cache and remembers a failed lookup, which makes Paint draw
 * nothing; otherwise Paint places the box and fits the sprite to it.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_paint.h"

namespace platform {

void Image::SetSprite(std::string_view path) {
    sprite_ = SpriteCache::Of(engine()).Load(path);
    missing_ = !sprite_;
}

void Image::Paint(const UiPaint& paint) {
    if (missing_) return;
    const Color tint = paint.Tinted(color);
    if (tint.a <= 0) return;
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    SDL_FRect box;
    DrawOptions options;
    paint.Place(*rect, box, options);
    options.tint = tint;
    if (!sprite_) {
        paint.renderer.FillRect(box, tint);
        return;
    }
    if (fit == ImageFit::Stretch) {
        paint.renderer.DrawSprite(*sprite_, box, options);
        return;
    }
    const Vector2 natural = sprite_->pixelSize();
    if (natural.x <= 0 || natural.y <= 0 || box.w <= 0 || box.h <= 0) return;
    const float widthScale = box.w / natural.x, heightScale = box.h / natural.y;
    const float scale = fit == ImageFit::Contain ? std::min(widthScale, heightScale)
                                                 : std::max(widthScale, heightScale);
    // The pivot is a fraction of the box, so it is restated as a fraction of the fitted picture to
    // keep the same turning point. A 100x100 sprite contained in a 200x100 box starts 50 in, and
    // pivot x 0 becomes -0.5.
    const float pivotX = box.x + options.pivot.x * box.w, pivotY = box.y + options.pivot.y * box.h;
    const SDL_FRect fitted{box.x + (box.w - natural.x * scale) / 2, box.y + (box.h - natural.y * scale) / 2,
                           natural.x * scale, natural.y * scale};
    options.pivot = {(pivotX - fitted.x) / fitted.w, (pivotY - fitted.y) / fitted.h};
    if (fit == ImageFit::Contain) {
        paint.renderer.DrawSprite(*sprite_, fitted, options);
        return;
    }
    UiPaint inside = paint;
    inside.ClipTo(*rect);
    paint.renderer.DrawSprite(*sprite_, fitted, options);
    paint.ApplyClip();
}

}  // namespace platform
