#pragma once

#include <functional>
#include <string_view>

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
// and a fade of its image to clear white after a short delay.
void StartCoinFlight(platform::SceneObject& picture, platform::Vector3 target, platform::Vector3 endScale,
                     std::function<void()> arrived);

// How a coin picture flies by its tag: "Coin2" starts at 1.5 times its size and "Coin10" at twice it
// (rescaled), both end at 0.8 and the ten-coin chimes as one; any other keeps its size and ends at 0.5.
struct CoinFlightLook {
    bool rescale = false;
    platform::Vector3 startScale = platform::Vector3::One();
    platform::Vector3 endScale{0.5f, 0.5f, 1};
    bool bigCoin = false;
};
CoinFlightLook CoinFlightLookOf(std::string_view tag);
// The chime of a coin setting off: the ten-coin's own, any other the coin's.
void PlayCoinFlightSound(const CoinFlightLook& look);

}  // namespace levels
