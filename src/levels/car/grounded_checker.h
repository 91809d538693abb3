#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace levels {

class CarControllerNew;

// On a trigger sensor at a wheel: tells the car when the wheel touches, keeps touching and leaves
// ground (colliders tagged "Ground"); other contacts are ignored.
class GroundedChecker : public platform::Component {
  public:
    static constexpr const char* kGroundTag = "Ground";

    platform::Handle<CarControllerNew> carController;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace levels
