/*
 * Prepares the select button of a car page or a theme page when the page is created. Both Awake
 * methods go through one helper that finds the scene's UIManager by tag, shows the button and
 * refreshes the coin count; they then add a click listener that stores the selection and opens the
 * next screen.
 */
#include "menus/selection/selection_managers.h"

#include "menus/flow/ui_manager.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/ui/selectable.h"

namespace menus {

namespace {

// The scene's UIManager and the page's select button, shown; null when the scene has no UIManager.
UIManager* PrepareSelectButton(platform::Component& page, platform::Handle<UIManager>& uiManager,
                               platform::Button* button) {
    platform::SceneObject* holder = page.engine().FindWithTag(UIManager::kTag);
    uiManager = holder ? holder->GetComponent<UIManager>() : nullptr;
    if (!uiManager) {
        platform::log::Writef("Scene \"{}\" has no object tagged \"{}\"; its select button does nothing",
                              page.engine().sceneName(), UIManager::kTag);
        return nullptr;
    }
    if (button) button->gameObject().SetActive(true);
    uiManager->UpdateCoinCount();
    return uiManager.get();
}

}  // namespace

void CarSelectionManager::Awake() {
    if (!PrepareSelectButton(*this, uiManager, selectButton.get()) || !selectButton) return;
    selectButton->onClick.AddListener([manager = uiManager] {
        // The handle is copied into the listener and tested at click time, so a click after the
        // UIManager is gone does nothing.
        if (!manager) return;
        manager->SaveCarSelection();
        manager->LoadThemeSelect();
    });
}

void ThemeSelectionManager::Awake() {
    if (!PrepareSelectButton(*this, uiManager, selectButton.get()) || !selectButton) return;
    selectButton->onClick.AddListener([manager = uiManager] {
        if (!manager) return;
        manager->SaveThemeSelection();
        manager->LoadLevelSelect();
    });
}

}  // namespace menus
