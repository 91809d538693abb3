/*
 * Checks the package id once in Awake and only then gives the button its tap, so a button with a
 * bad id stays without this listener.
 */
#include "menus/more_apps/new_game_button.h"

#include "menus/more_apps/promoted_apps.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/services/links.h"
#include "platform/store/settings_store.h"
#include "platform/ui/selectable.h"

namespace menus {

void NewGameButton::Awake() {
    auto* button = GetComponent<platform::Button>();
    if (!button) return;
    if (!IsPackageId(gameID)) {
        platform::log::Writef("New game button \"{}\": \"{}\" is no package id; the button opens nothing",
                              gameObject().name(), gameID);
        return;
    }
    platform::Engine& game = engine();
    // The id is copied, so later changes to `gameID` have no effect; the link prefix is read at
    // each tap.
    button->onClick.AddListener([&game, id = gameID] {
        game.Get<platform::Links>().Open(StoreDetailsLink(game.Get<platform::SettingsStore>(), id));
    });
}

}  // namespace menus
