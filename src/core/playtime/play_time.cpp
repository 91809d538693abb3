/*
 * Works out how long the game has been played today and loads the rest scene once that reaches the
 * stored limit. Count and limit both live in the settings store, but a running counter also holds
 * seconds it has not saved yet, so it is asked first and the store only when the engine has no
 * counter.
 */
#include "core/playtime/play_time.h"

#include "core/playtime/play_time_counter.h"
#include "core/playtime/stored_play_time.h"
#include "core/settings/keys.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"

namespace core {

PlayTimeCounter& AddPlayTimeCounter(platform::Engine& engine) {
    return engine.AddSystem<PlayTimeCounter>(engine);
}

int PlayTimeLimitMinutes(const platform::Engine& engine) {
    return engine.Get<platform::SettingsStore>().GetInt(keys::PlayTimeLimitMinutes,
                                                        defaults::PlayTimeLimitMinutes);
}

void SetPlayTimeLimitMinutes(platform::Engine& engine, int minutes) {
    engine.Get<platform::SettingsStore>().SetInt(keys::PlayTimeLimitMinutes, minutes);
}

int TodaysPlaySeconds(platform::Engine& engine) {
    if (const auto* counter = engine.TryGet<PlayTimeCounter>()) return counter->TodaySeconds();
    return StoredTodaySeconds(engine);
}

bool ShowRestScreenIfTimeIsUp(platform::Engine& engine) {
    const int limitMinutes = PlayTimeLimitMinutes(engine);
    if (limitMinutes <= 0) return false;
    // The limit itself already counts as reached: with 15 minutes, 899 seconds return false and
    // 900 load the rest screen.
    const int played = TodaysPlaySeconds(engine);
    // The limit is a stored setting: in seconds it may not fit an int.
    if (played < static_cast<long long>(limitMinutes) * 60) return false;
    platform::log::Writef("Play time: {} minutes played today reach the limit of {}; time for a rest",
                          played / 60, limitMinutes);
    engine.LoadScene(kRestSceneName);
    return true;
}

void StartTodaysPlayTimeAgain(platform::Engine& engine) {
    if (auto* counter = engine.TryGet<PlayTimeCounter>()) {
        // The counter drops its unsaved seconds as well; storing 0 alone would let its next save
        // add them back.
        counter->StartTodayAgain();
    } else {
        StoreTodaySeconds(engine, 0);
    }
}

}  // namespace core
