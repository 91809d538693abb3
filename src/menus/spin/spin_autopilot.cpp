/*
 * Once per scene load, closes the books on the last wheel visit and checks whether the new scene
 * has a wheel; on later frames it presses the spin button once a visit has lasted long enough.
 * Each visit becomes a record that Report turns into one line.
 */
#include "menus/spin/spin_autopilot.h"

#include "core/settings/keys.h"
#include "menus/spin/spin_the_wheel.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/selectable.h"

namespace menus {

void SpinAutopilot::BeginFrame(platform::Engine& engine) {
    if (sceneLoaded_) {
        sceneLoaded_ = false;
        // Runs before onWheel_ and visits_ change: both must still describe the scene just left.
        NoteRide(engine);
        const auto* wheel = engine.FindObjectOfType<SpinTheWheel>();
        onWheel_ = wheel != nullptr;
        if (onWheel_) {
            Visit& visit = visits_.emplace_back();
            const bool available = wheel->spinButton && wheel->spinButton->interactable;
            // With 5 of the 12 hours passed, 7 remain; a usable button records 0, which lets the
            // press below go ahead.
            visit.hoursLeft = available ? 0 : SpinTheWheel::kHoursBetweenSpins - wheel->GetHoursPassed();
            openedAt_ = engine.time().time();
        }
    }
    if (!onWheel_ || visits_.empty()) return;
    Visit& visit = visits_.back();
    if (visit.pressed || visit.hoursLeft > 0 || engine.time().time() - openedAt_ < kPressAfterSeconds) return;
    auto* wheel = engine.FindObjectOfType<SpinTheWheel>();
    if (!wheel || !wheel->spinButton || !wheel->spinButton->interactable) return;
    // Set before the click so that the button is invoked at most once per visit.
    visit.pressed = true;
    wheel->spinButton->onClick.Invoke();
}

void SpinAutopilot::NoteRide(platform::Engine& engine) {
    if (!onWheel_ || visits_.empty() || !visits_.back().pressed) return;
    const auto& settings = engine.Get<platform::SettingsStore>();
    // The wheel stores 1 here, and the car, just before it loads the ride, so by now the scene
    // name is the ride's level.
    if (settings.GetInt(core::keys::SpinWheelUsed, core::defaults::SpinWheelUsed) != 1) return;
    visits_.back().prize = settings.GetString(core::keys::OldCarSelected, core::defaults::OldCarSelected);
    visits_.back().ride = engine.sceneName();
}

std::string SpinAutopilot::Report() const {
    std::string report;
    for (const Visit& visit : visits_) {
        if (visit.hoursLeft > 0) {
            report += "autopilot: DailySpin is waiting, " + SpinTheWheel::WaitText(visit.hoursLeft) +
                      " until the next spin\n";
        } else if (!visit.ride.empty()) {
            report += "autopilot: DailySpin won the " + visit.prize + " for a ride to " + visit.ride + "\n";
        } else {
            report += std::string("autopilot: DailySpin ") +
                      (visit.pressed ? "spun the wheel" : "did not spin") + " and started no ride\n";
        }
    }
    return report;
}

SpinAutopilot& AddSpinAutopilot(platform::Engine& engine) {
    return engine.AddSystem<SpinAutopilot>();
}

}  // namespace menus
