#pragma once

#include "platform/scene/component.h"

namespace levels {

// A prop the car bumps into: it thuds the first time only.
class Obstacle : public platform::Component {
  public:
    bool hit = false;

    void OnCollisionEnter(platform::Collision& collision) override;
};

}  // namespace levels
