#pragma once

#include "platform/scene/component.h"

namespace levels {

// A springy umbrella: every touch of the car's body or a wheel bounces that part upwards.
class BeachUmbrella : public platform::Component {
  public:
    static constexpr float kBounceImpulse = 10;

    void OnCollisionEnter(platform::Collision& collision) override;
};

}  // namespace levels
