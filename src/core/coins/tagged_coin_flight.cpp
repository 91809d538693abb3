/*
 * Joins a coin's look, sound and tweens into one launch, and builds reward coins on top of it.
 * FlyRewardCoin copies a template, places it and launches it by the tag the copy carries, with an
 * arrival callback that destroys it.
 */
#include "core/coins/tagged_coin_flight.h"

#include "core/coins/coin_flight.h"
#include "core/coins/coin_flight_sound.h"
#include "platform/scene/engine.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace core {

void StartCoinFlightByTag(platform::SceneObject& picture, platform::Vector3 target,
                          std::function<void()> arrived) {
    const CoinFlightLook look = CoinFlightLookOf(picture.tag());
    if (look.rescale) picture.transform().SetLocalScale(look.startScale);
    PlayCoinFlightSound(look);
    StartCoinFlight(picture, target, look.endScale, std::move(arrived));
}

void FlyRewardCoin(platform::Engine& engine, std::string_view templatePath, platform::Transform* canvas,
                   const platform::SceneObject* start, platform::Vector3 target) {
    platform::SceneObject* coin = engine.Instantiate(templatePath, canvas);
    // Without a copy there is nothing to fly, and the reward does not depend on it.
    if (!coin) return;
    if (start) coin->transform().SetPosition(start->transform().position());
    coin->transform().SetRotation(0);
    // The callback holds a handle instead of a raw pointer, so a coin that is gone before its
    // flight ends is skipped rather than destroyed again.
    StartCoinFlightByTag(*coin, target, [flying = platform::Handle<platform::SceneObject>(coin)] {
        if (platform::SceneObject* arrived = flying.get()) arrived->engine().Destroy(*arrived);
    });
}

}  // namespace core
