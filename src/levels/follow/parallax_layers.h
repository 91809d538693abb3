#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace levels {

// A front layer that drifts against the car's motion, horizontally and (half as much) vertically.
class BackgroundFrontFollow : public platform::Component {
public:
    platform::Handle<platform::RigidBody> playerRigidBody;

    void Start() override;
    void LateUpdate() override;
};

// A parallax layer that scrolls against the car's horizontal motion by its factor `speed`.
class ScrollBackground : public platform::Component {
public:
    platform::Handle<platform::RigidBody> target;
    float speed = 0;            // authored parallax factor
    float targetVelocity = 0;   // the car's horizontal velocity, units per second

    void Start() override;
    void LateUpdate() override;
};

}  // namespace levels
