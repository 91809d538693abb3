#pragma once

#include <string>
#include <vector>

#include "platform/scene/system.h"

namespace platform {
class Engine;
}

namespace menus {

// Plays the daily spin wheel in headless runs (--autopilot): a moment after the wheel shows it presses
// the spin button if the wheel is available, and notes what the wheel gave and where the ride went.
// The ride's level is then driven by the levels' autopilot like any other.
class SpinAutopilot final : public platform::System {
  public:
    // Long enough to see the wheel before it turns.
    static constexpr double kPressAfterSeconds = 1;

    void OnSceneLoading(platform::Engine&) override { sceneLoaded_ = true; }
    void BeginFrame(platform::Engine& engine) override;

    // One line per visit of the wheel, each ending in a newline; empty when there was none.
    std::string Report() const;

  private:
    struct Visit {
        double hoursLeft = 0;  // until the next spin; 0 when the wheel was available
        bool pressed = false;
        std::string prize;  // the car of the ride that followed, and its level
        std::string ride;
    };
    void NoteRide(platform::Engine& engine);

    std::vector<Visit> visits_;
    bool sceneLoaded_ = false;
    bool onWheel_ = false;
    double openedAt_ = 0;
};

// Adds the SpinAutopilot system; call before the first scene loads.
SpinAutopilot& AddSpinAutopilot(platform::Engine& engine);

}  // namespace menus
