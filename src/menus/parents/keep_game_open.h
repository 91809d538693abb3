#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/system.h"

namespace platform {
class Engine;
class Toggle;
}  // namespace platform

namespace menus {

// The parents' "keep the game open" choice, for a desktop where a child plays alone: off (the
// default), the main menu's back key quits, the window's close quits and F11 switches full screen,
// as they always have; on, each of them asks the parental gate first. A browser's tab and its full
// screen are the browser's, so there the choice does not exist.
bool KeepGameOpen(const platform::Engine& engine);
void SetKeepGameOpen(platform::Engine& engine, bool on);

// Takes the window's held requests to the gate: on a screen with a gate (the main menu, the rest
// screen) the gate opens for them; elsewhere a close request first leads to the main menu, where
// the gate then asks, and the full-screen key is let go.
class KeepGameOpenGuard final : public platform::System {
  public:
    // Holds the window's controls as the stored choice says.
    explicit KeepGameOpenGuard(platform::Engine& engine);

    void AfterLateUpdate(platform::Engine& engine, float dt) override;
};

// The switch on the parents' page.
class KeepGameOpenSwitch : public platform::Component {
  public:
    platform::Handle<platform::Toggle> toggle;

    void Awake() override;
};

}  // namespace menus
