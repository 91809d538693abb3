#pragma once

#include "platform/base/math.h"
#include "platform/ui/selectable.h"

namespace platform {

// A thing in the world that a gamepad's focus can rest on as it rests on a button: a card on a
// table, say, which the player otherwise taps on its collider. Pressing it with the gamepad reaches
// the object's components as a finger would (OnPointerDown when the button goes down, OnPointerUp
// when it comes up); it clicks nothing of its own. Its place is a rectangle of `size` in the object's
// own units, centred on it, seen through the main camera; it takes the focus only while that place is
// on the screen and no element of the user interface covers its middle.
class WorldButton : public Selectable {
  public:
    Vector2 size{1, 1};

    // The place's corners in screen pixels (origin top-left, y down); false without a main camera.
    bool ScreenBox(Vector2& topLeft, Vector2& bottomRight) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    void Click() override {}

  private:
    void PassOn(bool down);
};

}  // namespace platform
