#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace platform {

// A collider whose shape is a list of points in the object's local units; each kind says what the
// points outline and which of them it keeps.
class PointsCollider : public Collider {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    virtual void SetPoints(std::vector<Vector2> points) = 0;

  protected:
    std::vector<Vector2> points_;
};

}  // namespace platform
