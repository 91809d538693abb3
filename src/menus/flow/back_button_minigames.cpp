/*
 * Awake reads the scene name that UIManager::LoadMinigamesPage stored before loading this page,
 * and swaps in homeSprite only for "CarSelect"; without an Image nothing changes.
 */
#include "menus/flow/back_button_minigames.h"

#include "core/settings/keys.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/image.h"

namespace menus {

void BackButtonMinigames::Awake() {
    const std::string target = engine().Get<platform::SettingsStore>().GetString(
        core::keys::LastSceneMinigames, core::defaults::LastSceneMinigamesIcon);
    if (target != "CarSelect") return;
    if (auto* image = GetComponent<platform::Image>()) image->SetSprite(homeSprite);
}

}  // namespace menus
