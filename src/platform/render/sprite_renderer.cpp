/*
 * Places a sprite in the world and draws it. Position, rotation and scale are read afresh from the
 * transform on each call, so nothing has to be told when the object moves. BoxOf's world box
 * serves both bounds() and the view check in DrawWorld, which then works out a pixel rectangle and
 * hands it to the renderer. OnEnable and OnDisable add the component to the RenderWorld and take
 * it out again.
 */
#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/render/renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

struct Placement {
    Vector3 position;
    float rotation;
    Vector3 scale;
};

Placement PlacementOf(const Transform& transform) {
    return {transform.position(), transform.rotation(), transform.lossyScale()};
}

// The world box of a rectangle given by its corners relative to the pivot, turned and moved.
Bounds BoxOf(Vector2 lo, Vector2 hi, const Placement& at) {
    const Vector2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}};
    Vector2 min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
    for (Vector2 corner : corners) {
        // Corners are relative to the pivot, so turning them about the origin turns the box about
        // the pivot.
        const Vector2 p = at.rotation == 0 ? corner : corner.Rotated(at.rotation);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    const Vector2 centre = (min + max) * 0.5f + at.position.xy();
    return {{centre.x, centre.y, at.position.z}, {max.x - min.x, max.y - min.y, 0}};
}

}  // namespace

void SpriteRenderer::SetSprite(std::string_view path) {
    sprite_ = SpriteCache::Of(engine()).Load(path);
}

std::string_view SpriteRenderer::sortingLayerName() const {
    return SortingLayerName(sortingLayer_);
}
void SpriteRenderer::SetSortingLayerName(std::string_view name) {
    sortingLayer_ = SortingLayerIndex(name);
}

Vector2 SpriteRenderer::drawnSize() const {
    if (!sprite_) return {};
    const Vector2 local = size.value_or(sprite_->worldSize());
    const Vector3 scale = transform().lossyScale();
    return {local.x * std::abs(scale.x), local.y * std::abs(scale.y)};
}

Bounds SpriteRenderer::bounds() const {
    const Placement at = PlacementOf(transform());
    if (!sprite_) return {at.position, {}};
    const Vector2 local = size.value_or(sprite_->worldSize());
    const Vector2 s{local.x * at.scale.x, local.y * at.scale.y};
    // A negative scale puts lo beyond the opposite corner, which BoxOf's min and max sort out:
    // width 2, scale -1 and pivot 0.25 give corners at 0.5 and -1.5.
    const Vector2 lo{-pivot.x * s.x, -pivot.y * s.y};
    return BoxOf(lo, lo + s, at);
}

DrawKey SpriteRenderer::drawKey() const {
    return {sortingLayer_, sortingOrder, transform().position().z};
}

bool SpriteRenderer::DrawWorld(const WorldView& view) {
    if (!sprite_) return false;
    const Placement at = PlacementOf(transform());
    const float ppu = view.PixelsPerUnit(at.position.z);
    if (ppu <= 0) return false;
    const Vector2 local = size.value_or(sprite_->worldSize());
    const Vector2 s{local.x * at.scale.x, local.y * at.scale.y};
    const Vector2 lo{-pivot.x * s.x, -pivot.y * s.y};
    // Preparing a scene's pictures, those out of view or faded out are made too: they come into view
    // (or fade in) later.
    const bool preparing = view.renderer().preparing();
    if (!view.InView(BoxOf(lo, lo + s, at)) && !preparing) return false;
    // A fully transparent sprite in view still reports true though nothing is drawn; one out of
    // view reports false.
    if (color.a <= 0 && !preparing) return true;

    // A negative scale mirrors like a flip, about the pivot.
    const bool mirrorX = flipX != (at.scale.x < 0);
    const bool mirrorY = flipY != (at.scale.y < 0);
    const float px = mirrorX ? 1 - pivot.x : pivot.x;
    const float py = mirrorY ? 1 - pivot.y : pivot.y;
    const float w = std::abs(s.x) * ppu, h = std::abs(s.y) * ppu;
    const SDL_FPoint anchor = view.ToPixels(at.position.xy(), ppu);
    // Pixels run downward while the pivot is measured from the bottom, hence 1 - py: pivot (0.5,
    // 0), a picture of 100 by 200 and an anchor at (400, 300) give a rectangle from (350, 100) to
    // (450, 300).
    const SDL_FRect rect{anchor.x - px * w, anchor.y - (1 - py) * h, w, h};
    DrawOptions options;
    options.tint = color;
    options.rotation = at.rotation;
    options.pivot = {px, 1 - py};
    options.flipX = mirrorX;
    options.flipY = mirrorY;
    view.renderer().DrawSprite(*sprite_, rect, options);
    return true;
}

void SpriteRenderer::OnEnable() {
    RenderWorld::Of(engine()).Add(*this);
}
void SpriteRenderer::OnDisable() {
    RenderWorld::Of(engine()).Remove(*this);
}

}  // namespace platform
