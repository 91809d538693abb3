#pragma once

#include "platform/scene/engine.h"

namespace app {

// Registers every scene of the game, in build order, and every object template, and adds the
// counter of today's play and the guard of the window's ways out (keep_game_open.h).
void InstallGame(platform::Engine& engine);

}  // namespace app
