#include "app/game/scene_list.h"

#include "platform/scene/engine.h"

namespace app {

void AddScenes(platform::SceneTable& table) {
    table.Add("MainMenu", [](platform::Engine& engine) { engine.CreateObject("MainMenu"); });

    // Developer scenes, after the game's own.
    table.Add("Empty", [](platform::Engine&) {});
}

}  // namespace app
