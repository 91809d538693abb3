#pragma once

#include "minigames/wash/frame/washing_state.h"

namespace platform {
class Engine;
class SceneTable;
}  // namespace platform

namespace minigames::wash {

// "WashingScene": a car from the ten on the stand, its leaves and dirt, the seven tools, the bar, the
// coin counter and the back button. The wash begins with `startingState` (the whole wash in the game).
void BuildWashingScene(platform::Engine& engine, WashingState startingState = Blow);

// Adds "WashingScene" to the scene table.
void AddWashScenes(platform::SceneTable& table);

}  // namespace minigames::wash
