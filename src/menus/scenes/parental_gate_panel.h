#pragma once

#include <functional>
#include <string>

namespace platform {
class SceneObject;
}

namespace menus {

class ParentalGate;

// The parental gate over a screen: a dimmed screen that catches every tap, and on it a calm card with
// a lock, the question, four answers and a closing button. Hidden until a button opens it; the
// builder fills in `targets` and keeps the gate the canvas's last child, drawn over everything.
ParentalGate& AddParentalGatePanel(platform::SceneObject& canvas);

// A click listener that opens the gate towards `target`, with the button sound.
std::function<void()> OpensGate(ParentalGate& gate, std::string target);

}  // namespace menus
