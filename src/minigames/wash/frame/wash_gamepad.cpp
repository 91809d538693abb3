/*
 * Turns the stick and the face button into Grab, DragTo and Release calls on the current step's
 * tool. Each frame first settles who holds the tool, then whether its work is over, and only then
 * picks up, puts down or moves. A pick-up or put-down ends the frame's work, so movement starts on
 * a later frame.
 */
#include "minigames/wash/frame/wash_gamepad.h"

#include <algorithm>

#include "minigames/wash/frame/tool_controller.h"
#include "minigames/wash/frame/washing_controller.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"

namespace minigames::wash {

void WashGamepad::Start() {
    wash_ = engine().FindObjectOfType<WashingController>();
}

void WashGamepad::Update() {
    const auto* input = engine().TryGet<platform::Input>();
    WashingController* wash = wash_.get();
    // While time stands still (the pause panel shows) the gamepad is the panel's.
    if (!input || !wash || engine().time().timeScale() == 0) return;
    // Only the handle is dropped: calling Release here would let go of a tool that the finger is
    // now holding.
    if (ToolController* held = held_.get(); held && held->heldByPointer()) held_.Reset();

    ToolController* tool = wash->ToolOf(wash->currentState);
    const bool workToDo = tool && tool->gameObject().activeInHierarchy() && tool->toolActive;
    const bool press = input->ActionDown(platform::InputAction::Press);
    const platform::Vector2 stick = input->leftStick();
    const bool stickPushed = stick.x != 0 || stick.y != 0;
    if (!stickPushed) stickMustRest_ = false;

    ToolController* held = held_.get();
    if (held && (held != tool || !workToDo)) {
        // The step is done (or over): let go, and the wash moves on.
        PutDown();
        return;
    }
    if (!held) {
        const bool wantsTool = press || (stickPushed && !stickMustRest_);
        // A tool that is already touched belongs to another holder and is left alone.
        if (workToDo && wantsTool && !tool->touched) PickUp(*tool);
        return;
    }
    if (press) {
        PutDown();
        // Set only if the stick is pushed at this moment; with the stick at rest, the next push
        // may pick the tool up again.
        stickMustRest_ = stickPushed;
        return;
    }
    Move(*held, stick);
}

void WashGamepad::PickUp(ToolController& tool) {
    tool.Grab();
    held_ = tool;
}

void WashGamepad::PutDown() {
    if (ToolController* held = held_.get()) held->Release();
    held_.Reset();
}

void WashGamepad::Move(ToolController& tool, platform::Vector2 stick) {
    // Full tilt for a sixtieth of a second moves the point 7 / 60, about 0.12 units.
    platform::Vector2 to = tool.dragPoint() + stick * (kToolSpeed * engine().time().deltaTime());
    // The tool stays on the screen, however long the stick is held over.
    if (const platform::Camera* camera = platform::Camera::main(engine())) {
        // The viewport's corners (0, 0) and (1, 1) give the visible area in world units, and the
        // drag point is clamped between them.
        const platform::Vector3 low = camera->ViewportToWorldPoint({0, 0, camera->nearClipPlane});
        const platform::Vector3 high = camera->ViewportToWorldPoint({1, 1, camera->nearClipPlane});
        to = {std::clamp(to.x, low.x, high.x), std::clamp(to.y, low.y, high.y)};
    }
    tool.DragTo(to);
}

}  // namespace minigames::wash
