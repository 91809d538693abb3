/*
 * Maps canvas rectangles and points to output pixels under the pressed look, and keeps the
 * renderer's clip in step with the paint. The other placing code rests on ToScreen: Place sends
 * two opposite corners and the origin through it, and ClipTo rounds the box Place gives.
 * ShrinkAbout only changes the numbers later calls read, so it has to come before the drawing and
 * clipping it should affect.
 */
#include "platform/ui/ui_paint.h"

#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

Vector2 UiPaint::ToScreen(Vector2 canvas) const {
    const Vector2 pressed = canvas * pressScale + pressOffset;
    return {pressed.x * pixelsPerUnit, screenHeight - pressed.y * pixelsPerUnit};
}

void UiPaint::Place(const RectTransform& rect, SDL_FRect& out, DrawOptions& options) const {
    const Transform& transform = rect.transform();
    const Vector2 origin = transform.position().xy();
    const Vector3 scale = transform.lossyScale();
    const Vector2 lo = rect.localMin(), hi = rect.localMax();
    // Corners of the unturned rectangle, in screen pixels (y grows downwards).
    const Vector2 a = ToScreen({origin.x + lo.x * scale.x, origin.y + hi.y * scale.y});
    const Vector2 b = ToScreen({origin.x + hi.x * scale.x, origin.y + lo.y * scale.y});
    const Vector2 turn = ToScreen(origin);
    // A negative scale swaps the corners. With one pixel per unit, origin 50, lo 0, hi 10 and
    // scale -1, a.x is 50 and b.x is 40, so the box starts at 40, is 10 wide and is flipped.
    options.flipX = b.x < a.x;
    options.flipY = b.y < a.y;
    out.x = std::min(a.x, b.x);
    out.y = std::min(a.y, b.y);
    out.w = std::abs(b.x - a.x);
    out.h = std::abs(b.y - a.y);
    options.rotation = transform.rotation();
    // The pivot is a fraction of the box from its top-left corner; a box without extent takes the
    // middle, which avoids a division by zero.
    options.pivot = {out.w > 0 ? (turn.x - out.x) / out.w : 0.5f,
                     out.h > 0 ? (turn.y - out.y) / out.h : 0.5f};
}

void UiPaint::ClipTo(const RectTransform& rect) {
    SDL_FRect box;
    DrawOptions options;
    Place(rect, box, options);
    // Rounding both edges gives neighbouring views edges that meet without a gap or an overlap.
    const int left = static_cast<int>(std::lround(box.x)), top = static_cast<int>(std::lround(box.y));
    const SDL_Rect own{left, top, static_cast<int>(std::lround(box.x + box.w)) - left,
                       static_cast<int>(std::lround(box.y + box.h)) - top};
    if (clipped) {
        SDL_Rect both;
        // Rectangles that do not meet leave an empty clip, which deeper views cannot widen again.
        if (!SDL_IntersectRect(&clip, &own, &both)) both = {clip.x, clip.y, 0, 0};
        clip = both;
    } else {
        clip = own;
    }
    clipped = true;
    ApplyClip();
}

void UiPaint::ApplyClip() const {
    // SDL takes an empty rectangle to mean no clip at all; one pixel off screen shows nothing instead.
    static constexpr SDL_Rect kNothing{-2, -2, 1, 1};
    renderer.SetClip(!clipped ? nullptr : clip.w > 0 && clip.h > 0 ? &clip : &kNothing);
}

void UiPaint::ShrinkAbout(Vector2 canvasCentre, float scale, Color darken) {
    const Vector2 centre = canvasCentre * pressScale + pressOffset;
    pressScale *= scale;
    // Keeps the centre where it was drawn: with no earlier shrink, centre 100 and scale 0.95 give
    // offset 5, and 100 * 0.95 + 5 is 100 again. Nested shrinks multiply.
    pressOffset = pressOffset * scale + centre * (1 - scale);
    tint = {tint.r * darken.r, tint.g * darken.g, tint.b * darken.b, tint.a * darken.a};
}

}  // namespace platform
