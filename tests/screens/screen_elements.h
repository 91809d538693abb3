#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/engine.h"

namespace platform {
class Selectable;
}

namespace screens_testing {

// A rectangle of the canvas, in reference units (origin bottom-left, y up).
struct Box {
    platform::Vector2 min, max;
    platform::Vector2 size() const { return max - min; }
};

// One picture or text as the child sees it: what draws it, where, and in which order.
struct Drawn {
    platform::SceneObject* object = nullptr;
    Box box;
    bool fillsItsParent = false;  // a background stretched over its parent
    bool flies = false;           // moved by physics (celebration balloons): it comes and goes
};

// What the user interface draws now, bottom first, as the UI system paints it: active objects,
// enabled graphics that show something, inside the paged views that cut them.
std::vector<Drawn> DrawnElements(platform::Engine& engine);

// The faults a child would meet on this screen, one line each: controls cut off or too small,
// pictures or texts running off the screen, and places where a tap would not go to what is seen on
// top. Empty when the screen is sound.
std::vector<std::string> ScreenFaults(platform::Engine& engine);

}  // namespace screens_testing
