/*
 * Decides at a break whether today's play has used up the limit plus any extra minutes, and works
 * out that extra when a grown-up grants more. Limit and extra are read from the store at every
 * check, so a change counts from the next one. A grant alters only the stored extra, leaving the
 * limit and the played time alone.
 */
#include "core/playtime/play_time.h"

#include <algorithm>

#include "core/playtime/play_time_counter.h"
#include "core/playtime/stored_play_time.h"
#include "core/settings/keys.h"
#include "core/settings/sensible_int.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"

namespace core {

PlayTimeCounter& AddPlayTimeCounter(platform::Engine& engine) {
    return engine.AddSystem<PlayTimeCounter>(engine);
}

int PlayTimeLimitMinutes(const platform::Engine& engine) {
    return ReadSensibleInt(engine.Get<platform::SettingsStore>(), keys::PlayTimeLimitMinutes,
                           defaults::PlayTimeLimitMinutes, 0, kMinutesInADay);
}

void SetPlayTimeLimitMinutes(platform::Engine& engine, int minutes) {
    engine.Get<platform::SettingsStore>().SetInt(keys::PlayTimeLimitMinutes, minutes);
}

int TodaysPlaySeconds(platform::Engine& engine) {
    // The counter includes seconds it has not saved yet, which the stored count lacks.
    if (const auto* counter = engine.TryGet<PlayTimeCounter>()) return counter->TodaySeconds();
    return StoredTodaySeconds(engine);
}

int TodaysExtraMinutes(const platform::Engine& engine) {
    return StoredTodayExtraMinutes(engine);
}

bool ShowRestScreenIfTimeIsUp(platform::Engine& engine) {
    const int limitMinutes = PlayTimeLimitMinutes(engine);
    const int extraMinutes = TodaysExtraMinutes(engine);
    // The lifted limit must be caught before the sum below, where its -1 would take a minute off
    // the limit instead.
    if (limitMinutes <= 0 || extraMinutes == kNoLimitToday) return false;
    const int played = TodaysPlaySeconds(engine);
    if (played < (limitMinutes + extraMinutes) * 60) return false;
    platform::log::Writef("Play time: {} minutes played today reach the limit of {}; time for a rest",
                          played / 60, limitMinutes + extraMinutes);
    engine.LoadScene(kRestSceneName);
    return true;
}

void GrantMorePlayToday(platform::Engine& engine, int minutes) {
    if (minutes == kNoLimitToday || TodaysExtraMinutes(engine) == kNoLimitToday) {
        // Once lifted, the limit stays lifted for today: a later grant of minutes does not bring
        // it back.
        StoreTodayExtraMinutes(engine, kNoLimitToday);
        return;
    }
    // From now on: the rest screen comes at a break, often past the limit, and the minutes added
    // count from the moment they were given.
    const int allowedMinutes = (TodaysPlaySeconds(engine) + 59) / 60 + minutes;
    // With a limit of 30 and 2000 s played, the minutes round up to 34; granting 10 allows 44, so
    // the extra is 14. The maximum keeps an earlier, larger extra from shrinking.
    const int extra = std::max(TodaysExtraMinutes(engine), allowedMinutes - PlayTimeLimitMinutes(engine));
    StoreTodayExtraMinutes(engine, std::min(extra, kMinutesInADay));
    platform::log::Writef("Play time: a grown-up added {} minutes to today's play", minutes);
}

}  // namespace core
