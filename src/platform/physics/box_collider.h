#pragma once

#include "platform/physics/collider.h"

namespace platform {

// A rectangle centred on the offset, turned and scaled with its object.
class BoxCollider : public Collider {
  public:
    // Width and height in the object's local units (before its scale).
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

  protected:
    void BuildShapes(ShapeSink& sink) const override;

  private:
    Vector2 size_{1, 1};
};

}  // namespace platform
