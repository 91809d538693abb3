#include "app/game/autopilots.h"

#include "levels/frame/autopilot.h"
#include "minigames/memory/game/memory_autopilot.h"

namespace app {

void AddAutopilots(platform::Engine& engine) {
    levels::AddAutopilot(engine);
    memory::AddMemoryAutopilot(engine);
}

std::string AutopilotReport(platform::Engine& engine) {
    std::string report = engine.Get<levels::Autopilots>().Report();
    report += engine.Get<memory::MemoryAutopilots>().Report(engine);
    return report;
}

}  // namespace app
