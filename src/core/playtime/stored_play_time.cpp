#include "core/playtime/stored_play_time.h"

#include <ctime>
#include <string>

#include "core/settings/keys.h"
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

}  // namespace

int StoredTodaySeconds(const platform::Engine& engine) {
    const auto& store = engine.Get<platform::SettingsStore>();
    if (store.GetString(keys::PlayTimeDate) != Today(engine)) return 0;
    return store.GetInt(keys::PlayTimeTodaySeconds, defaults::PlayTimeTodaySeconds);
}

void StoreTodaySeconds(platform::Engine& engine, int seconds) {
    auto& store = engine.Get<platform::SettingsStore>();
    // Each write waits for the disk: the date is written only when the day has changed.
    const std::string today = Today(engine);
    if (store.GetString(keys::PlayTimeDate) != today) store.SetString(keys::PlayTimeDate, today);
    store.SetInt(keys::PlayTimeTodaySeconds, seconds);
}

}  // namespace core
