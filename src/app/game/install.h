#pragma once

#include "platform/scene/engine.h"

namespace app {

// Registers every scene of the game, in build order, and every object template.
void InstallGame(platform::Engine& engine);

}  // namespace app
