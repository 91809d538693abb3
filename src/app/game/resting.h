#pragma once

#include "platform/scene/engine.h"

namespace app {

// How long a window's game may sleep after a frame before it runs the next: once its picture has
// stopped changing (Display::resting), until the next timed change the engine knows of
// (Engine::SecondsUntilDue; kNeverDue when only input can change anything). 0 while the picture
// changes, while something is due within a frame, and for a game with no window.
double SecondsToRest(platform::Engine& engine);

}  // namespace app
