#include "app/game/autopilots.h"

#include "core/settings/keys.h"
#include "levels/frame/autopilot.h"
#include "menus/spin/spin_autopilot.h"
#include "minigames/memory/game/memory_autopilot.h"
#include "minigames/race/frame/race_autopilot.h"
#include "minigames/run/game/run_autopilot.h"
#include "minigames/wash/frame/wash_autopilot.h"
#include "platform/base/log.h"
#include "platform/store/settings_store.h"

namespace app {

namespace {

// Notes in the log each time the stored coin count changes, and when: the moment a game banked its
// reward, which tests of what is stored at every moment after it schedule their presses and kills
// from ("autopilot: 50 coins banked at 43.517 s, 190 in all").
class CoinLog final : public platform::System {
  public:
    void EndFrame(platform::Engine& engine) override {
        const int coins =
            engine.Get<platform::SettingsStore>().GetInt(core::keys::CoinCount, core::defaults::CoinCount);
        if (coins != last_ && started_)
            platform::log::Writef("autopilot: {} coins banked at {:.3f} s, {} in all", coins - last_,
                                  engine.time().unscaledTime(), coins);
        last_ = coins;
        started_ = true;
    }

  private:
    int last_ = 0;
    bool started_ = false;
};

}  // namespace

void AddAutopilots(platform::Engine& engine) {
    levels::AddAutopilot(engine);
    menus::AddSpinAutopilot(engine);
    minigames::race::AddRaceAutopilot(engine);
    minigames::run::AddRunAutopilot(engine);
    minigames::wash::AddWashAutopilot(engine);
    minigames::memory::AddMemoryAutopilot(engine);
    engine.AddSystem<CoinLog>();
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
