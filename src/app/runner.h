#pragma once

#include "app/options.h"

namespace app {

// Builds the engine with its systems and the game, and runs frames until the game quits or the
// run's bound is reached. Returns the process exit code.
int Run(const Options& options);

}  // namespace app
