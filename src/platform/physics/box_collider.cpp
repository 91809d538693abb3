/*
 * Turns the size into one four-cornered polygon in the owning body's frame and rebuilds it when
 * the size changes.
 */
#include "platform/physics/box_collider.h"

#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "platform/physics/polygon_check.h"

namespace platform {

void BoxCollider::SetSize(Vector2 size) {
    size_ = size;
    Rebuild();
}

void BoxCollider::BuildShapes(ShapeSink& sink) const {
    // The sign of a side is dropped: (-2, 1) gives hx = 1 and hy = 0.5. A zero side adds no shape.
    const float hx = std::abs(size_.x) / 2, hy = std::abs(size_.y) / 2;
    if (hx <= 0 || hy <= 0) return;
    const Vector2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    b2Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = ToBodyFrame(local[i] + offset());
        corners[i].Set(p.x, p.y);
    }
    if (!IsSolidPolygon(corners, 4)) return;
    // A mirrored object flips the winding; Set sorts it out through its hull.
    b2PolygonShape shape;
    shape.Set(corners, 4);
    sink.Add(shape);
}

}  // namespace platform
