#include "platform/ui/text.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/font_library.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_paint.h"

namespace platform {

namespace {

int WrappedAlign(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlignment::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

Text::~Text() {
    Release();
}

void Text::Release() {
    for (Picture* picture : {&fill_, &outline_}) {
        if (picture->texture) SDL_DestroyTexture(picture->texture);
        *picture = Picture{};
    }
    renderedText_.clear();
    renderedSize_ = 0;
}

Text::Picture Text::Render(const UiPaint& paint, const std::string& text, int pixelSize, int outlinePixels,
                           int wrapPixels, TextAlignment alignment) {
    TTF_Font* font = paint.fonts.Get(pixelSize, outlinePixels);
    if (!font) return {};
    TTF_SetFontWrappedAlign(font, WrappedAlign(alignment));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrapPixels, 0)));
    if (!surface) return {};
    Picture picture{SDL_CreateTextureFromSurface(paint.renderer.sdl(), surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    return picture;
}

bool Text::Refresh(const UiPaint& paint, int pixelSize, int outlinePixels, int wrapPixels) {
    if (owner_ == paint.renderer.sdl() && fill_.texture && renderedText_ == text &&
        renderedSize_ == pixelSize && renderedOutline_ == outlinePixels && renderedWrap_ == wrapPixels &&
        renderedAlignment_ == alignment) {
        return true;
    }
    Release();
    paint.renderer.NoteNewPicture();
    owner_ = paint.renderer.sdl();
    fill_ = Render(paint, text, pixelSize, 0, wrapPixels, alignment);
    if (outlinePixels > 0) outline_ = Render(paint, text, pixelSize, outlinePixels, wrapPixels, alignment);
    renderedText_ = text;
    renderedSize_ = pixelSize;
    renderedOutline_ = outlinePixels;
    renderedWrap_ = wrapPixels;
    renderedAlignment_ = alignment;
    return fill_.texture != nullptr;
}

void Text::Paint(const UiPaint& paint) {
    const Color tint = paint.Tinted(color);
    const auto* rect = GetComponent<RectTransform>();
    if (text.empty() || tint.a <= 0 || !rect) return;

    // The picture is made at the canvas's scale only; the object's own scale and pressed looks
    // stretch it, so that scale tweens do not render the text again every frame.
    const int pixelSize = static_cast<int>(std::lround(fontSize * paint.pixelsPerUnit));
    const int outlinePixels =
        outline ? std::max(1, static_cast<int>(std::lround(outlineWidth * paint.pixelsPerUnit))) : 0;
    const int wrapPixels = static_cast<int>(rect->size().x * paint.pixelsPerUnit);
    if (!Refresh(paint, pixelSize, outlinePixels, wrapPixels)) return;

    SDL_FRect box;
    DrawOptions options;
    paint.Place(*rect, box, options);
    const Vector3 scale = transform().lossyScale();
    const float sx = std::abs(scale.x) * paint.pressScale, sy = std::abs(scale.y) * paint.pressScale;
    const float w = fill_.width * sx, h = fill_.height * sy;
    const float x = alignment == TextAlignment::Left    ? box.x
                    : alignment == TextAlignment::Right ? box.x + box.w - w
                                                        : box.x + (box.w - w) / 2;
    const SDL_FRect dest{x, box.y + (box.h - h) / 2, w, h};
    const Vector2 turn{box.x + options.pivot.x * box.w, box.y + options.pivot.y * box.h};
    options.flipX = options.flipY = false;

    if (outline_.texture) {
        const float grow = static_cast<float>(outlinePixels);
        const SDL_FRect around{dest.x - grow * sx, dest.y - grow * sy, outline_.width * sx,
                               outline_.height * sy};
        DrawOptions outlineOptions = options;
        outlineOptions.tint = paint.Tinted(outlineColor);
        outlineOptions.pivot = {(turn.x - around.x) / around.w, (turn.y - around.y) / around.h};
        paint.renderer.DrawTexture(outline_.texture, nullptr, around, outlineOptions);
    }
    options.tint = tint;
    options.pivot = {w > 0 ? (turn.x - dest.x) / w : 0.5f, h > 0 ? (turn.y - dest.y) / h : 0.5f};
    paint.renderer.DrawTexture(fill_.texture, nullptr, dest, options);
}

}  // namespace platform
