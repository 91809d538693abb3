#pragma once

#include "platform/base/math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger (or the mouse, which is always finger 0) as seen during one frame. Positions are screen
// pixels with the origin at the window's top-left corner and y growing downwards.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame, pixels
};

}  // namespace platform
