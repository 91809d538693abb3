#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace platform {

// A solid simple polygon (convex or not, either winding) in the object's local units. Box2D takes only
// convex pieces of up to 8 corners, so other outlines are cut into triangles.
class PolygonCollider : public Collider {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

  protected:
    void BuildShapes(ShapeSink& sink) const override;

  private:
    std::vector<Vector2> points_;
};

}  // namespace platform
