/*
 * Looks up the stored theme name once, when the object is created, and puts that theme's picture
 * on the image beside it; without an image it does nothing.
 */
#include "menus/selection/theme_background.h"

#include "core/backgrounds/theme_background.h"
#include "core/settings/keys.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/image.h"

namespace menus {

void ThemeBackground::Awake() {
    auto* image = GetComponent<platform::Image>();
    if (!image) return;
    const std::string theme = engine().Get<platform::SettingsStore>().GetString(
        core::keys::SelectedTheme, core::defaults::SelectedTheme);
    image->SetSprite(core::ThemeBackgroundPath(theme));
}

}  // namespace menus
