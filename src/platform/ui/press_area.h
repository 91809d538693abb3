#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

// Where a finger's press finds a world object besides its colliders: a rectangle of `size` canvas
// units (1080 to the screen's height, so the same under a finger at every screen shape) centred on
// the object as the main camera shows it. A small thing a child grabs (a sponge, a comb) keeps the
// collider its contacts need and still takes a press anywhere a small hand lands on it. A press
// inside it reaches the object's components as a press on its collider does (OnPointerDown, then
// OnPointerUp); the collider picker weighs it against the colliders under the finger by drawing order.
class PressArea : public Component {
  public:
    Vector2 size{160, 160};

    // Whether the screen point (pixels, origin top-left, y down) lies inside; false without a main camera.
    bool Contains(Vector2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
