#include "app/game/autopilots.h"

#include "levels/frame/autopilot.h"
#include "minigames/run/game/run_autopilot.h"

namespace app {

void AddAutopilots(platform::Engine& engine) {
    levels::AddAutopilot(engine);
    minigames::run::AddRunAutopilot(engine);
}

std::string AutopilotReport(platform::Engine& engine) {
    std::string report = engine.Get<levels::Autopilots>().Report();
    report += engine.Get<minigames::run::RunAutopilots>().Report();
    return report;
}

}  // namespace app
