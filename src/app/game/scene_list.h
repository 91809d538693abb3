#pragma once

#include "platform/scene/scene_table.h"

namespace app {

// The game's scene table: every scene by name, in build order. The back key of the hub steps back
// by build index, so the first four are fixed.
void AddScenes(platform::SceneTable& table);

}  // namespace app
