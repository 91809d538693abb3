/*
 * Only registers things, and Run calls it before AddEngineSystems, so --list-scenes can print the
 * table without opening a window.
 */
#include "app/game/install.h"

#include "app/game/scene_list.h"
#include "app/game/template_list.h"
#include "core/playtime/play_time.h"
#include "menus/parents/keep_game_open.h"

namespace app {

void InstallGame(platform::Engine& engine) {
    AddScenes(engine.sceneTable());
    AddTemplates(engine.resources());
    core::AddPlayTimeCounter(engine);
    engine.AddSystem<menus::KeepGameOpenGuard>(engine);
}

}  // namespace app
