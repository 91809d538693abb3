#pragma once

#include "platform/physics/collider.h"

namespace platform {

// A disc centred on the offset; the radius grows with the larger of the object's x and y scale.
class CircleCollider : public Collider {
  public:
    // Local units (before the object's scale).
    float radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void BuildShapes(ShapeSink& sink) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace platform
