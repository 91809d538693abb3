#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

class UiSystem;

// The root of a user interface: a root scene object whose rectangle is the whole window in reference
// units. 1080 units span the window's height at any size (scale = window height / 1080) and the width
// follows the window's shape: 1920 at 16:9, 1440 at 4:3; nothing is letterboxed. The canvas keeps its
// own rectangle and position so that canvas points are world positions: origin at the bottom-left
// corner, x right, y up. Canvases draw after the world, lowest sortingOrder first.
class Canvas : public Component {
  public:
    static constexpr float kReferenceHeight = 1080;

    int sortingOrder = 0;

    // Reference units across the window for its size in pixels.
    static float ReferenceWidth(int screenWidth, int screenHeight);
    // Sizes and places its rectangle for the window.
    void Fit(int screenWidth, int screenHeight);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
