#pragma once

#include <vector>

#include "platform/physics/points_collider.h"

namespace platform {

// A solid simple polygon (convex or not, either winding). Box2D takes only convex pieces of up to 8
// corners, so other outlines are cut into triangles.
class PolygonCollider : public PointsCollider {
  public:
    void SetPoints(std::vector<Vector2> points) override;

  protected:
    void BuildShapes(ShapeSink& sink) const override;
};

}  // namespace platform
