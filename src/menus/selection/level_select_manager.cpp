/*
 * Reads the saved status of the selected theme's levels once, in Awake, and dresses the matching
 * buttons from it. Button i stands for level i, so the order of levelButtons matters. Buttons
 * beyond the end of the status array are reported in the log and left as they are.
 */
#include "menus/selection/level_select_manager.h"

#include <algorithm>

#include "core/settings/keys.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"

namespace menus {

void LevelSelectManager::Awake() {
    const std::string theme = engine().Get<platform::SettingsStore>().GetString(
        core::keys::SelectedTheme, core::defaults::SelectedTheme);
    if (levelButtons.size() > levelStatus.size()) {
        platform::log::Writef("Level select: {} level buttons, only the first {} are set up",
                              levelButtons.size(), levelStatus.size());
    }
    const int count = static_cast<int>(std::min(levelButtons.size(), levelStatus.size()));
    for (int i = 0; i < count; ++i) {
        levelStatus[i] = core::UserData::GetLevelStatus(theme, i);
        platform::SceneObject* button = levelButtons[i].get();
        if (!button) continue;
        auto* image = button->GetComponent<platform::Image>();
        if (levelStatus[i] != 0) {
            if (image) image->SetSprite(levelPassed);
            continue;
        }
        const std::string* look = &levelPending;
        // flag stays set once a level has been marked, so only the first uncompleted level with a
        // button gets the next look: statuses 1, 0, 0 give passed, next, pending. A missing button
        // is skipped before this and leaves flag alone.
        const bool next = !flag;
        if (next) {
            look = &levelNext;
            flag = true;
        }
        if (image) image->SetSprite(*look);
        if (auto* clickable = button->GetComponent<platform::Button>()) {
            clickable->interactable = true;
            // A gamepad's focus starts on the level to play next.
            clickable->preferredFocus = next;
        }
    }
}

}  // namespace menus
