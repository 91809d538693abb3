#include "core/playtime/stored_play_time.h"

#include <ctime>
#include <string>

#include "core/playtime/play_time.h"
#include "core/settings/keys.h"
#include "core/settings/sensible_int.h"
#include "platform/scene/engine.h"
#include "platform/services/clock.h"
#include "platform/store/settings_store.h"

namespace core {
namespace {

// The local calendar day, as "2024-03-05": the same in every locale, so a change of the device's
// date format never reads as a new day.
std::string Today(const platform::Engine& engine) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(engine.Get<platform::Clock>().Now());
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return std::string(text, length);
}

bool StoredForToday(const platform::Engine& engine) {
    return engine.Get<platform::SettingsStore>().GetString(keys::PlayTimeDate) == Today(engine);
}

// Each write waits for the disk: the date is written only when the day has changed, and then what
// belonged to the day before goes with it.
void StartTodayIfNew(platform::Engine& engine) {
    if (StoredForToday(engine)) return;
    auto& store = engine.Get<platform::SettingsStore>();
    store.SetString(keys::PlayTimeDate, Today(engine));
    store.SetInt(keys::PlayTimeTodaySeconds, 0);
    store.SetInt(keys::PlayTimeExtraMinutes, 0);
}

}  // namespace

int StoredTodaySeconds(const platform::Engine& engine) {
    if (!StoredForToday(engine)) return 0;
    return ReadSensibleInt(engine.Get<platform::SettingsStore>(), keys::PlayTimeTodaySeconds,
                           defaults::PlayTimeTodaySeconds, 0, kSecondsInADay);
}

void StoreTodaySeconds(platform::Engine& engine, int seconds) {
    StartTodayIfNew(engine);
    engine.Get<platform::SettingsStore>().SetInt(keys::PlayTimeTodaySeconds, seconds);
}

int StoredTodayExtraMinutes(const platform::Engine& engine) {
    if (!StoredForToday(engine)) return 0;
    return ReadSensibleInt(engine.Get<platform::SettingsStore>(), keys::PlayTimeExtraMinutes,
                           defaults::PlayTimeExtraMinutes, kNoLimitToday, kMinutesInADay);
}

void StoreTodayExtraMinutes(platform::Engine& engine, int minutes) {
    StartTodayIfNew(engine);
    engine.Get<platform::SettingsStore>().SetInt(keys::PlayTimeExtraMinutes, minutes);
}

}  // namespace core
