/*
 * Turns a stored world name into a minigame's background picture, and works out how large a
 * picture must be drawn to fill the view.
 */
#include "core/backgrounds/theme_background.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"

namespace core {

std::string ThemeBackgroundPath(std::string_view theme) {
    return "ThemeBackgrounds/" + std::string(theme);
}

platform::SpriteHandle StoredMinigameBackground(platform::Engine& engine, std::string_view key,
                                                std::string_view ownTheme) {
    const std::string stored = engine.Get<platform::SettingsStore>().GetString(key, ownTheme);
    if (stored == ownTheme) return {};
    return platform::SpriteCache::Of(engine).Load(ThemeBackgroundPath(stored));
}

platform::Vector2 CoveringSize(platform::Vector2 pictureSize, platform::Vector2 viewSize) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0) return pictureSize;
    // The largest ratio scales both sides: a 10 × 5 picture in a 15 × 10 view takes max(1, 1.5, 2)
    // = 2 and becomes 20 × 10.
    return pictureSize * std::max({1.0f, viewSize.x / pictureSize.x, viewSize.y / pictureSize.y});
}

}  // namespace core
