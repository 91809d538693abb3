#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace platform {

// An open line of connected segments for ground, in the object's local units. Box2D chains are
// one-sided; this one is always solid from above (from the side of +y): the points may be listed left
// to right or right to left. Wheels roll over its joints without catching on them.
class EdgeCollider : public Collider {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    // Points closer than Box2D's linear slop (0.005 units) to the previous one are dropped.
    void SetPoints(std::vector<Vector2> points);

  protected:
    void BuildShapes(ShapeSink& sink) const override;

  private:
    std::vector<Vector2> points_;
};

}  // namespace platform
