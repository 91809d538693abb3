#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace platform {
class Button;
class SceneObject;
}  // namespace platform

namespace menus {

class ParentalGate;

// The parental gate over a screen: a dimmed screen that catches every tap, and on it a calm card
// with the closing button, a lock, the question with the two boxes of its answer, and a number pad
// with its tick. Hidden until a button opens it; it knows how to quit and how to switch full screen
// (for the window's held requests), and the builder fills in the rest of `targets` and keeps the
// gate the canvas's last child, drawn over everything.
ParentalGate& AddParentalGatePanel(platform::SceneObject& canvas);

// A button that opens the gate towards `target`, with the button sound; while the gate waits after a
// wrong answer it rests, greyed under a ring of dots that fills as the wait runs out.
platform::Button& AddGatedButton(platform::SceneObject& parent, std::string_view name,
                                 std::string_view sprite, platform::Vector2 centre, float size,
                                 ParentalGate& gate, std::string target);

}  // namespace menus
