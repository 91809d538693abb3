#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace minigames::wash {

class ToolController;
class WashingController;

// The car wash with a gamepad, made for a small child who has only just found the stick: the tool of
// the step (the one on show at the right) is picked up with any face button, or simply by pushing
// the stick; the stick then moves it over the car, and a face button puts it down again. Once the
// step's work is done the tool is put down by itself, so the wash moves on exactly as when a finger
// lets go, without the child having to find the button again. A finger that takes the tool takes it
// from the gamepad.
class WashGamepad : public platform::Component {
  public:
    // How fast the stick at full tilt moves the held tool (world units per second): across the car
    // in about a second.
    static constexpr float kToolSpeed = 7;

    void Start() override;
    void Update() override;

  private:
    void PickUp(ToolController& tool);
    void PutDown();
    void Move(ToolController& tool, platform::Vector2 stick);

    platform::Handle<WashingController> wash_;
    platform::Handle<ToolController> held_;
    // Put down with the button while the stick was pushed: the stick picks nothing up until it has
    // come back to rest, or the tool would jump straight back into the child's hand.
    bool stickMustRest_ = false;
};

}  // namespace minigames::wash
