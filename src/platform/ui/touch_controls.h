#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {

class Graphic;

// On an on-screen control made for fingers (a driving pedal): while a gamepad is in use its
// pictures are hidden, and with them the place a tap would land; the next touch brings them back
// (that touch only shows them, it presses nothing).
class TouchControls : public Component {
  public:
    void Update() override;

  private:
    bool hidden_ = false;
    std::vector<Graphic*> graphics_;  // reused by every change
};

}  // namespace platform
