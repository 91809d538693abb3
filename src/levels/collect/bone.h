#pragma once

#include "platform/scene/component.h"

namespace levels {

// A bone lying in the level, worth coins by its object's tag. The car's collector trigger picks it
// up: the level's BoneManager (an ancestor) starts the coin flight and the bone vanishes.
class Bone : public platform::Component {
  public:
    static constexpr const char* kCollectorTag = "CoinTrigger";

    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace levels
