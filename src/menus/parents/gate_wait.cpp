/*
 * Times the rest after wrong answers and keeps it across scene changes and restarts. The end
 * moment, waitEndsAt_, is the one source for the time left; the Rest routine reads it to update
 * the rings and frees the buttons when it has passed. The store holds the row of wrong answers and
 * the whole seconds left, from which Awake rebuilds the same state.
 */
#include "menus/parents/gate_wait.h"

#include <algorithm>
#include <cmath>

#include "core/settings/keys.h"
#include "core/settings/sensible_int.h"
#include "menus/parents/wait_ring.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/selectable.h"

namespace menus {

namespace {

constexpr double kWaits[] = {5, 15, 60};
// More in a row than anyone counts; the wait stays a minute.
constexpr int kMostCounted = 1000;

}  // namespace

// The last entry repeats for longer rows: 1 gives 5 s, 2 gives 15 s, and both 3 and 7 give 60 s.
// The early return keeps 0 from indexing before the table.
double GateWait::WaitSeconds(int wrongAnswersInARow) {
    if (wrongAnswersInARow <= 0) return 0;
    return kWaits[std::min<std::size_t>(static_cast<std::size_t>(wrongAnswersInARow), std::size(kWaits)) - 1];
}

double GateWait::waitLeft() const {
    return std::max(0.0, waitEndsAt_ - engine().time().time());
}

void GateWait::Awake() {
    const auto& store = engine().Get<platform::SettingsStore>();
    wrongInARow_ = core::ReadSensibleInt(store, core::keys::ParentalGateWrongAnswers, 0, 0, kMostCounted);
    const int longest = static_cast<int>(WaitSeconds(wrongInARow_));
    const int left = core::ReadSensibleInt(store, core::keys::ParentalGateWaitSeconds, 0, 0, longest);
    // The full length, not the part left, so the ring resumes where it stood: two wrong answers
    // with 6 s left show 9 of 15 s gone.
    waitLength_ = longest;
    if (left > 0) {
        StartWaiting(left);
    } else {
        ShowOpeners(false, 0);
    }
}

void GateWait::OnDestroy() {
    if (waiting()) StoreWaitLeft();
}

void GateWait::WrongAnswerGiven() {
    wrongInARow_ = std::min(wrongInARow_ + 1, kMostCounted);
    engine().Get<platform::SettingsStore>().SetInt(core::keys::ParentalGateWrongAnswers, wrongInARow_);
    // Set before StartWaiting, because Rest divides by it.
    waitLength_ = WaitSeconds(wrongInARow_);
    StartWaiting(waitLength_);
    // Stored in full at once: a game that is closed without a goodbye still waits all of it.
    StoreWaitLeft();
}

void GateWait::RightAnswerGiven() {
    if (wrongInARow_ == 0 && !waiting()) return;
    wrongInARow_ = 0;
    auto& store = engine().Get<platform::SettingsStore>();
    store.SetInt(core::keys::ParentalGateWrongAnswers, 0);
    store.SetInt(core::keys::ParentalGateWaitSeconds, 0);
    StopRoutine(rest_);
    waitEndsAt_ = 0;
    ShowOpeners(false, 0);
}

void GateWait::StartWaiting(double seconds) {
    waitEndsAt_ = engine().time().time() + seconds;
    // Ends the earlier routine, so that a single one drives the rings.
    StopRoutine(rest_);
    rest_ = StartRoutine(Rest());
}

platform::Routine GateWait::Rest() {
    // One dot of the ring lights for each twelfth of the whole wait that has gone by.
    const double step = waitLength_ / kRingDots;
    for (double left = waitLeft(); left > 0; left = waitLeft()) {
        const double elapsed = waitLength_ - left;
        ShowOpeners(true, static_cast<float>(elapsed / waitLength_));
        // Sleeps to the next dot or the end, whichever is nearer. For 15 s a step is 1.25 s; at 9
        // s gone, 0.25 s of the step has passed, so it sleeps 1 s and wakes at 10.
        co_await platform::Seconds(std::min(left, step - std::fmod(elapsed, step)));
    }
    engine().Get<platform::SettingsStore>().SetInt(core::keys::ParentalGateWaitSeconds, 0);
    ShowOpeners(false, 0);
}

void GateWait::ShowOpeners(bool resting, float elapsedFraction) {
    for (const auto& opener : openers) {
        if (platform::Button* button = opener.get()) button->interactable = !resting;
    }
    for (const auto& ring : rings) {
        WaitRing* shown = ring.get();
        if (!shown) continue;
        if (resting) {
            shown->Show(elapsedFraction);
        } else {
            shown->Hide();
        }
    }
}

void GateWait::StoreWaitLeft() const {
    // Rounded up, so 4.2 s left is stored as 5 and a started second is not lost.
    engine().Get<platform::SettingsStore>().SetInt(core::keys::ParentalGateWaitSeconds,
                                                   static_cast<int>(std::ceil(waitLeft())));
}

}  // namespace menus
