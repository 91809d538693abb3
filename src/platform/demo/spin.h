#pragma once

#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"

namespace platform::demo {

// Turns its object, so the demo shows the rotated drawing path.
class Spin final : public Component {
  public:
    float degreesPerSecond = -180;
    void Update() override {
        transform().SetLocalRotation(transform().localRotation() +
                                     degreesPerSecond * engine().time().deltaTime());
    }
};

}  // namespace platform::demo
