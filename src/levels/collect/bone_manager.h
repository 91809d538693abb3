#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Canvas;
class SceneObject;
class Text;
}  // namespace platform

namespace levels {

// The level's coin counter. A collected bone sends a coin picture flying from its start on the
// screen into the counter's icon; on arrival the counter and the stored balance grow by the bone's
// value, so coins that have landed stay in the balance even if the level is left early.
class BoneManager : public platform::Component {
  public:
    platform::Handle<platform::Canvas> canvas;
    platform::Handle<platform::SceneObject> coinCollector;
    platform::Handle<platform::Text> coinCount;
    std::int32_t numberOfCoins = 0;
    std::int32_t coinsCollected = 0;
    std::vector<platform::Handle<platform::SceneObject>> boneAnimations;

    // Coins per bone tag ("Coin1", "Coin2", "Coin10"; any other tag is worth 1).
    static std::int32_t ValueOf(std::string_view tag);

    void Awake() override;

    // Starts a coin flight; `pos` (world units) does not place the picture, its template does.
    void BoneCollected(platform::Vector2 pos, std::string_view tag);
    // A coin picture reached the counter.
    void UpdateBoneCount(platform::SceneObject& boneUI);
    void BaloonPopped(platform::Vector2 pos);

  private:
    void ShowCount();
};

}  // namespace levels
