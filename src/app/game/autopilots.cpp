#include "app/game/autopilots.h"

#include "levels/frame/autopilot.h"
#include "menus/spin/spin_autopilot.h"

namespace app {

void AddAutopilots(platform::Engine& engine) {
    levels::AddAutopilot(engine);
    menus::AddSpinAutopilot(engine);
}

std::string AutopilotReport(platform::Engine& engine) {
    std::string report = engine.Get<menus::SpinAutopilot>().Report();
    report += engine.Get<levels::Autopilots>().Report();
    return report;
}

}  // namespace app
