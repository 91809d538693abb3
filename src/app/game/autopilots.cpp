#include "app/game/autopilots.h"

#include "levels/frame/autopilot.h"
#include "minigames/wash/frame/wash_autopilot.h"

namespace app {

void AddAutopilots(platform::Engine& engine) {
    levels::AddAutopilot(engine);
    wash::AddWashAutopilot(engine);
}

std::string AutopilotReport(platform::Engine& engine) {
    std::string report = engine.Get<levels::Autopilots>().Report();
    report += engine.Get<wash::WashAutopilots>().Report();
    return report;
}

}  // namespace app
