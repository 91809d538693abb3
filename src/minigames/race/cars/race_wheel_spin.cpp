#include "minigames/race/cars/race_wheel_spin.h"

#include <cmath>

#include "platform/scene/engine.h"

namespace minigames::race {

void RaceWheelSpin::Start() {
    lastX_ = transform().position().x;
}

void RaceWheelSpin::LateUpdate() {
    const float x = transform().position().x;
    const float rolled = x - lastX_;
    lastX_ = x;
    if (rolled == 0 || radius <= 0) return;
    // Rolling right turns the wheel clockwise: a negative angle. Kept within one turn.
    const float degrees = transform().localRotation() - rolled / radius * platform::kRadToDeg;
    transform().SetLocalRotation(std::fmod(degrees, 360.0f));
}

}  // namespace minigames::race
