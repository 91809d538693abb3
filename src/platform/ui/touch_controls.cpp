/*
 * Switches the object's graphics off when a gamepad comes into use and on again when it no longer
 * is, collecting them afresh at each change.
 */
#include "platform/ui/touch_controls.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/graphic.h"

namespace platform {

void TouchControls::Update() {
    const auto* input = engine().TryGet<Input>();
    const bool hide = input && input->gamepadInUse();
    if (hide == hidden_) return;
    hidden_ = hide;
    graphics_.clear();
    gameObject().GetComponentsInChildren<Graphic>(graphics_, true);
    for (Graphic* graphic : graphics_) graphic->SetEnabled(!hide);
}

}  // namespace platform
