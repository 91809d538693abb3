/*
 * Hands the sink one disc in the owning body's frame, rebuilt when the radius changes; a scaled
 * radius of zero or less adds no shape.
 */
#include "platform/physics/circle_collider.h"

#include <box2d/b2_circle_shape.h>

namespace platform {

void CircleCollider::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}

void CircleCollider::BuildShapes(ShapeSink& sink) const {
    const float radius = radius_ * RadiusScale();
    if (radius <= 0) return;
    b2CircleShape shape;
    const Vector2 centre = ToBodyFrame(offset());
    shape.m_p.Set(centre.x, centre.y);
    shape.m_radius = radius;
    sink.Add(shape);
}

}  // namespace platform
