#pragma once

#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace levels {

// The level number 1 to 9 at the end of a level scene's name ("KidsRoomLevel4" → 4); 0 when the
// name does not end in such a digit.
int LevelDigit(std::string_view sceneName);

// The scene the completed panel's next button leads to: the same theme's next level, or
// "LevelSelect" after level 9 (theme names hold no digits).
std::string NextLevelScene(std::string_view sceneName);

// A spin-wheel ride drives the prize car, records nothing and leads back to the car select.
bool OnSpinWheelRide(platform::Engine& engine);

// Leaves a ride: the next level chosen starts as a normal one.
void EndSpinWheelRide(platform::Engine& engine);

}  // namespace levels
