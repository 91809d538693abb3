#include "app/game/autopilots.h"

#include "levels/frame/autopilot.h"
#include "minigames/race/frame/race_autopilot.h"

namespace app {

void AddAutopilots(platform::Engine& engine) {
    levels::AddAutopilot(engine);
    minigames::race::AddRaceAutopilot(engine);
}

std::string AutopilotReport(platform::Engine& engine) {
    std::string report = engine.Get<levels::Autopilots>().Report();
    report += engine.Get<minigames::race::RaceAutopilots>().Report();
    return report;
}

}  // namespace app
