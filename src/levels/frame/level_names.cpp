/*
 * Works on the last character of a scene name to find its level and the next one, and keeps the
 * spin-wheel ride as a stored setting that counts as on only at exactly 1.
 */
#include "levels/frame/level_names.h"

#include "core/settings/keys.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"

namespace levels {

int LevelDigit(std::string_view sceneName) {
    if (sceneName.empty()) return 0;
    const char last = sceneName.back();
    return last >= '1' && last <= '9' ? last - '0' : 0;
}

std::string NextLevelScene(std::string_view sceneName) {
    const int level = LevelDigit(sceneName);
    if (level == 0 || level == 9) return "LevelSelect";
    std::string next(sceneName);
    // 9 was ruled out above, so one character is enough: "KidsRoomLevel4" becomes
    // "KidsRoomLevel5".
    next.back() = static_cast<char>('0' + level + 1);
    return next;
}

bool OnSpinWheelRide(platform::Engine& engine) {
    return engine.Get<platform::SettingsStore>().GetInt(core::keys::SpinWheelUsed, core::defaults::SpinWheelUsed) == 1;
}

void EndSpinWheelRide(platform::Engine& engine) {
    engine.Get<platform::SettingsStore>().SetInt(core::keys::SpinWheelUsed, 0);
}

}  // namespace levels
