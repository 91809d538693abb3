#include "app/game/autopilots.h"

#include "levels/frame/autopilot.h"

namespace app {

void AddAutopilots(platform::Engine& engine) { levels::AddAutopilot(engine); }

std::string AutopilotReport(platform::Engine& engine) {
    std::string report = engine.Get<levels::Autopilots>().Report();
    return report;
}

}  // namespace app
