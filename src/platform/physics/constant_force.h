#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {

class RigidBody;

// Pushes the RigidBody on its object with the same force before every physics step while enabled.
class ConstantForce : public Component {
  public:
    // World axes, newtons (mass·units/s²).
    Vector2 force;
    // N·m (mass·units²/s²), counter-clockwise positive.
    float torque = 0;

    void SetForce(Vector2 newtons) { force = newtons; }

    void FixedUpdate() override;

  private:
    Handle<RigidBody> body_;
};

}  // namespace platform
