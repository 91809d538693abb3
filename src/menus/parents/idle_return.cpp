/*
 * Calls onIdle once the set time has passed without input. Update records the moment of the latest
 * input, and the Watch routine compares it with the clock whenever it wakes, so input never has to
 * restart the routine.
 */
#include "menus/parents/idle_return.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace menus {

namespace {

bool AnyInput(const platform::Input& input) {
    constexpr platform::InputAction kActions[] = {platform::InputAction::Up,    platform::InputAction::Down,
                                                  platform::InputAction::Left,  platform::InputAction::Right,
                                                  platform::InputAction::Press, platform::InputAction::Pause};
    if (input.touchCount() > 0 || !input.keysDown().empty()) return true;
    for (const platform::InputAction action : kActions) {
        if (input.Action(action)) return true;
    }
    return false;
}

}  // namespace

// The moment is set before Watch starts; an old one could end the wait at once.
void IdleReturn::OnEnable() {
    lastInputAt_ = engine().time().time();
    StartRoutine(Watch());
}

void IdleReturn::Update() {
    const auto* input = engine().TryGet<platform::Input>();
    if (input && AnyInput(*input)) lastInputAt_ = engine().time().time();
}

platform::Routine IdleReturn::Watch() {
    for (;;) {
        // With 60 s set and a touch at 40 s, the wake at 60 s finds 40 s left and sleeps until 100
        // s.
        const double left = seconds - (engine().time().time() - lastInputAt_);
        if (left <= 0) break;
        co_await platform::Seconds(left);
    }
    if (onIdle) onIdle();
}

}  // namespace menus
