#pragma once

#include <vector>

#include "platform/physics/points_collider.h"

namespace platform {

// An open line of connected segments for ground. Box2D chains are one-sided; this one is always solid
// from above (from the side of +y): the points may be listed left to right or right to left. Wheels
// roll over its joints without catching on them.
class EdgeCollider : public PointsCollider {
  public:
    // Points closer than Box2D's linear slop (0.005 units) to the previous one are dropped.
    void SetPoints(std::vector<Vector2> points) override;

  protected:
    void BuildShapes(ShapeSink& sink) const override;
};

}  // namespace platform
