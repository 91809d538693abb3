/*
 * Picks a coin's look from its tag and starts the tweens that fly it. StartCoinFlight leaves the
 * starting scale alone, so a caller whose look has rescale set applies startScale first and then
 * passes endScale on.
 */
#include "core/coins/coin_flight.h"

#include "platform/motion/tween.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"

namespace core {

CoinFlightLook CoinFlightLookOf(std::string_view tag) {
    if (tag == "Coin2") return {true, {1.5f, 1.5f, 1}, {0.8f, 0.8f, 1}, false};
    if (tag == "Coin10") return {true, {2, 2, 1}, {0.8f, 0.8f, 1}, true};
    return {false, platform::Vector3::One(), {0.5f, 0.5f, 1}, false};
}

void StartCoinFlight(platform::SceneObject& picture, platform::Vector3 target, platform::Vector3 endScale,
                     std::function<void()> arrived, float seconds) {
    platform::Tween::Move(picture, target, seconds)
        .SetEase(platform::Ease::OutExpo)
        .OnComplete(std::move(arrived));
    platform::Tween::Scale(picture, endScale, seconds);
    if (auto* image = picture.GetComponent<platform::Image>()) {
        // Delay and fade end at 0.3 + 0.3 = 0.6 seconds, so in a default flight of 0.7 the picture
        // is clear before it arrives.
        platform::Tween::Color(*image, platform::Color::Clear(), kCoinFadeSeconds)
            .SetEase(platform::Ease::OutExpo)
            .SetDelay(kCoinFadeDelay);
    }
}

}  // namespace core
