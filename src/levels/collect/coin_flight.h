#pragma once

#include <functional>

#include "platform/base/math.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace levels {

inline constexpr float kCoinFlightSeconds = 0.7f;
inline constexpr float kCoinFadeDelay = 0.3f;
inline constexpr float kCoinFadeSeconds = 0.3f;

// The three tweens of a coin picture flying into the counter: a move to `target` (world) with an
// exponential ease-out that calls `arrived` at the end, a scale to `endScale` with the default ease,
// both over `seconds`, and a fade of its image to clear white after a short delay.
void StartCoinFlight(platform::SceneObject& picture, platform::Vector3 target, platform::Vector3 endScale,
                     std::function<void()> arrived, float seconds = kCoinFlightSeconds);

}  // namespace levels
