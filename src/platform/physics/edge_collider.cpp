#include "platform/physics/edge_collider.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_common.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace platform {

void EdgeCollider::SetPoints(std::vector<Vector2> points) {
    points_.clear();
    for (Vector2 p : points) {
        if (!points_.empty() && (p - points_.back()).Length() <= b2_linearSlop) continue;
        points_.push_back(p);
    }
    Rebuild();
}

void EdgeCollider::BuildShapes(ShapeSink& sink) const {
    if (points_.size() < 2) {
        if (!points_.empty()) {
            log::Writef("Edge collider on \"{}\" needs at least two distinct points; it has no shape",
                        gameObject().name());
        }
        return;
    }
    std::vector<b2Vec2> vertices;
    vertices.reserve(points_.size());
    for (Vector2 p : points_) {
        const Vector2 inBody = ToBodyFrame(p + offset());
        vertices.emplace_back(inBody.x, inBody.y);
    }
    // Box2D's chain edges are solid on their right-hand side: a line walked right to left (in the
    // body's frame) faces up.
    if (vertices.back().x > vertices.front().x) std::reverse(vertices.begin(), vertices.end());
    // Ghost vertices continue the end segments straight on, so nothing catches at the ends.
    const b2Vec2 before = vertices[0] + (vertices[0] - vertices[1]);
    const std::size_t last = vertices.size() - 1;
    const b2Vec2 after = vertices[last] + (vertices[last] - vertices[last - 1]);
    b2ChainShape shape;
    shape.CreateChain(vertices.data(), static_cast<int>(vertices.size()), before, after);
    sink.Add(shape);
}

}  // namespace platform
