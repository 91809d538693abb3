#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace menus {

// A grown-ups' screen or panel that nobody touches for a while goes back to where the gate was
// opened, so that a tablet handed back to a child does not stay on a page of store links. Any touch,
// key or gamepad input starts the wait again; it runs on game time while the object is active.
class IdleReturn : public platform::Component {
  public:
    static constexpr double kIdleSeconds = 60;

    // Authored: what going back means here (leaving a page, hiding a panel).
    std::function<void()> onIdle;
    double seconds = kIdleSeconds;

    void OnEnable() override;
    void Update() override;

  private:
    platform::Routine Watch();

    double lastInputAt_ = 0;
};

}  // namespace menus
