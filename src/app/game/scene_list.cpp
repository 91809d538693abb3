/*
 * Fills the scene table by calling the registration function of each part of the game in turn. The
 * order of the calls decides the build indices, so moving a call renumbers the scenes after it.
 */
#include "app/game/scene_list.h"

#include "levels/scene/level_scene.h"
#include "menus/scenes/hub_scenes.h"
#include "menus/scenes/parents_area_scenes.h"
#include "minigames/memory/scenes/memory_scene.h"
#include "minigames/race/scenes/race_scene.h"
#include "minigames/run/scenes/run_scene.h"
#include "minigames/wash/scenes/washing_scene.h"
#include "platform/demo/demo_scene.h"
#include "platform/scene/engine.h"

namespace app {

void AddScenes(platform::SceneTable& table) {
    // The runner starts on index 0 when no scene is asked for, so the first scene added here is
    // the default start.
    menus::AddHubScenes(table);
    levels::AddLevelScenes(table);
    minigames::race::AddRaceScenes(table);
    minigames::run::AddRunScenes(table);
    minigames::wash::AddWashScenes(table);
    minigames::memory::AddMemoryScenes(table);
    menus::AddParentsAreaScenes(table);

    // Developer scenes, after the game's own.
    table.Add("Empty", [](platform::Engine&) {});
    table.Add("Demo", platform::demo::BuildDemoScene);
}

}  // namespace app
