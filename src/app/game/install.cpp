/*
 * Hands the engine's own scene table and resources to the two list functions, then attaches the
 * play-time counter.
 */
#include "app/game/install.h"

#include "app/game/scene_list.h"
#include "app/game/template_list.h"
#include "core/playtime/play_time.h"

namespace app {

void InstallGame(platform::Engine& engine) {
    AddScenes(engine.sceneTable());
    AddTemplates(engine.resources());
    core::AddPlayTimeCounter(engine);
}

}  // namespace app
