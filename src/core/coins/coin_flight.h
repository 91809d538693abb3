#pragma once

#include <functional>
#include <string_view>

#include "platform/base/math.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace core {

inline constexpr float kCoinFlightSeconds = 0.7f;
inline constexpr float kCoinFadeDelay = 0.3f;
inline constexpr float kCoinFadeSeconds = 0.3f;

// How a coin picture flies by its tag: "Coin2" and "Coin10" start larger ("rescale") and end at 0.8,
// any other ends at half its size; "Coin10" chimes with the ten-point coin sound.
struct CoinFlightLook {
    bool rescale = false;
    platform::Vector3 startScale = platform::Vector3::One();
    platform::Vector3 endScale;
    bool bigCoin = false;
};
CoinFlightLook CoinFlightLookOf(std::string_view tag);

// The three tweens of a coin picture flying into the counter: a move to `target` (world) with an
// exponential ease-out that calls `arrived` at the end, a scale to `endScale` with the default ease,
// both over `seconds`, and a fade of its image to clear white after a short delay.
void StartCoinFlight(platform::SceneObject& picture, platform::Vector3 target, platform::Vector3 endScale,
                     std::function<void()> arrived, float seconds = kCoinFlightSeconds);

}  // namespace core
