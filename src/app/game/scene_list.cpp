#include "app/game/scene_list.h"

#include "levels/scene/level_scene.h"
#include "menus/scenes/hub_scenes.h"
#include "minigames/run/scenes/run_scene.h"
#include "platform/demo/demo_scene.h"
#include "platform/scene/engine.h"

namespace app {

void AddScenes(platform::SceneTable& table) {
    menus::AddHubScenes(table);
    levels::AddLevelScenes(table);
    minigames::run::AddRunScenes(table);

    // Developer scenes, after the game's own.
    table.Add("Empty", [](platform::Engine&) {});
    table.Add("Demo", platform::demo::BuildDemoScene);
}

}  // namespace app
