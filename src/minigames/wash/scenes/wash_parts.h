#pragma once

#include <vector>

#include "platform/scene/handle.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace minigames::wash {

class WashingController;

// The pieces of the wash scene, each built by one function; BuildWashingScene puts them together.

// The main camera, the background picture (set on the controller) and the stand.
void BuildBackdrop(platform::Engine& engine, WashingController& controller);
// The seven tools at the right edge, hidden until their step, set on the controller.
void BuildTools(platform::Engine& engine, WashingController& controller);
// Five leaves and five dirt spots waiting to be scattered over the car, set on the controller.
void BuildTargets(platform::Engine& engine, WashingController& controller);
// The canvas tagged "Canvas" with the back button, the progress bar with its finish effect and the
// coin counter, set on the controller.
void BuildWashUi(platform::Engine& engine, WashingController& controller);

}  // namespace minigames::wash
