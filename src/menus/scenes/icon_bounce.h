#pragma once

#include "platform/scene/component.h"

namespace menus {

// Breathes its object's scale up and down for ever, so the picture on a page looks alive.
class IconBounce : public platform::Component {
  public:
    float amount = 0.05f;     // of the authored scale
    float halfPeriod = 0.6f;  // seconds

    void Start() override;

  private:
    void Swing(bool outwards);
};

}  // namespace menus
