#pragma once

#include <functional>
#include <string_view>

#include "platform/base/math.h"

namespace platform {
class Engine;
class SceneObject;
class Transform;
}  // namespace platform

namespace core {

// A coin picture sent off as its tag says (CoinFlightLookOf): its starting scale set, its chime
// played and its flight to `target` (world) started, which calls `arrived` at the end.
void StartCoinFlightByTag(platform::SceneObject& picture, platform::Vector3 target,
                          std::function<void()> arrived);

// One coin of a reward that is already counted, shown on its way: the template `templatePath` copied
// under `canvas` at `start`'s world position (where the template places it when there is no start),
// upright, sent off by its tag to `target` and gone on arrival.
void FlyRewardCoin(platform::Engine& engine, std::string_view templatePath, platform::Transform* canvas,
                   const platform::SceneObject* start, platform::Vector3 target);

}  // namespace core
