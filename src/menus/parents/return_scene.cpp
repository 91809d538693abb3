/*
 * Lets a stored scene name through only when the scene table knows it and it is not behind the
 * parental gate.
 */
#include "menus/parents/return_scene.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"

namespace menus {

namespace {

constexpr std::string_view kMainMenu = "MainMenu";

}  // namespace

std::string ReturnScene(const platform::Engine& engine, std::string_view key, std::string_view fallback) {
    std::string scene = engine.Get<platform::SettingsStore>().GetString(key, fallback);
    const bool grownUps =
        std::find(kGrownUpsScenes.begin(), kGrownUpsScenes.end(), scene) != kGrownUpsScenes.end();
    // The fallback takes the same test as a stored name, so it too gives way to the main menu if
    // the table lacks it.
    if (grownUps || engine.sceneTable().IndexOf(scene) < 0) {
        platform::log::Writef(
            "Settings: \"{}\" holds \"{}\", which is no screen to go back to; going to the main menu", key,
            scene);
        scene = kMainMenu;
    }
    return scene;
}

}  // namespace menus
