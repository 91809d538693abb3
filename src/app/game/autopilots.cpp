/*
 * Gathers the scripted players behind two calls, one that adds them to an engine and one that
 * joins their reports. The report reads each player back from the engine, so AddAutopilots has to
 * come first.
 */
#include "app/game/autopilots.h"

#include "levels/frame/autopilot.h"
#include "menus/spin/spin_autopilot.h"
#include "minigames/memory/game/memory_autopilot.h"
#include "minigames/race/frame/race_autopilot.h"
#include "minigames/run/game/run_autopilot.h"
#include "minigames/wash/frame/wash_autopilot.h"

namespace app {

void AddAutopilots(platform::Engine& engine) {
    levels::AddAutopilot(engine);
    menus::AddSpinAutopilot(engine);
    minigames::race::AddRaceAutopilot(engine);
    minigames::run::AddRunAutopilot(engine);
    minigames::wash::AddWashAutopilot(engine);
    minigames::memory::AddMemoryAutopilot(engine);
}

// The parts are joined without a separator, so each Report must end its own lines. A player added
// above needs a line here too, or its results are left out.
std::string AutopilotReport(platform::Engine& engine) {
    // The wheel's line first: its ride's level comes after it.
    std::string report = engine.Get<menus::SpinAutopilot>().Report();
    report += engine.Get<levels::Autopilots>().Report();
    report += engine.Get<minigames::race::RaceAutopilots>().Report();
    report += engine.Get<minigames::run::RunAutopilots>().Report();
    report += engine.Get<minigames::wash::WashAutopilots>().Report();
    report += engine.Get<minigames::memory::MemoryAutopilots>().Report(engine);
    return report;
}

}  // namespace app
