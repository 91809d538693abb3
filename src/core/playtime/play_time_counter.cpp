/*
 * Gathers frame time in memory and moves it to the stored daily count in whole seconds, so today's
 * total is the sum of both.
 */
#include "core/playtime/play_time_counter.h"

#include <algorithm>
#include <cmath>

#include "core/playtime/stored_play_time.h"
#include "platform/scene/engine.h"

namespace core {

PlayTimeCounter::~PlayTimeCounter() {
    // The settings store outlives the engine's systems, so the last seconds of a run are kept too.
    Save();
}

int PlayTimeCounter::TodaySeconds() const {
    return StoredTodaySeconds(engine_) + static_cast<int>(std::floor(unsavedSeconds_));
}

void PlayTimeCounter::AddPlayedSeconds(double seconds) {
    // Written as a negation so that NaN is turned away too; once added, it would spoil the sum for
    // good.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    unsavedSeconds_ += seconds;
    if (unsavedSeconds_ >= kSaveEverySeconds) Save();
}

void PlayTimeCounter::Save() {
    const double whole = std::floor(unsavedSeconds_);
    if (whole < 1) return;
    const double total = std::min(StoredTodaySeconds(engine_) + whole, static_cast<double>(kSecondsInADay));
    StoreTodaySeconds(engine_, static_cast<int>(total));
    // Only the whole seconds leave: from 15.4, 15 are stored and 0.4 waits for the next save, so
    // fractions are not lost.
    unsavedSeconds_ -= whole;
}

void PlayTimeCounter::AfterLateUpdate(platform::Engine& engine, float) {
    if (counting() && !engine.app().inBackground()) AddPlayedSeconds(engine.time().unscaledDeltaTime());
}

}  // namespace core
