#pragma once

#include <string>

#include "platform/scene/engine.h"

namespace app {

// Every scripted player of the game in one list, for --autopilot: the levels' driver and each
// minigame's own. Call before the first scene loads.
void AddAutopilots(platform::Engine& engine);

// What the autopilots did, one line per scene played, each ending in a newline.
std::string AutopilotReport(platform::Engine& engine);

}  // namespace app
