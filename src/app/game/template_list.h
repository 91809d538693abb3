#pragma once

#include "platform/scene/resources.h"

namespace app {

// Every object template ("Prefabs/...") of the game, in one list.
void AddTemplates(platform::Resources& resources);

}  // namespace app
