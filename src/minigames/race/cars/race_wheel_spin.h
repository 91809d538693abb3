#pragma once

#include "platform/scene/component.h"

namespace minigames::race {

// Turns a wheel picture as far as its object has rolled along x since the last frame, so that wheels
// turn with whatever moves the car (cruising, boosts, the drive-in) and stand still when it stops.
class RaceWheelSpin : public platform::Component {
  public:
    float radius = 0.5f;  // world units

    void Start() override;
    void LateUpdate() override;

  private:
    float lastX_ = 0;
};

}  // namespace minigames::race
