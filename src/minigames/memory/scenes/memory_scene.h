#pragma once

#include "minigames/memory/scenes/memory_board.h"

namespace platform {
class Engine;
class SceneTable;
}  // namespace platform

namespace minigames::memory {

inline constexpr const char* kMemorySceneName = "MemoryScene";

// The memory game's table: the camera, the background picture, both card layouts (the manager shows
// the one that suits the screen), the fireworks, the canvas and the MemoryGameplayManager with every
// field it needs. Other layouts make smaller or larger games of the same scene.
void BuildMemoryScene(platform::Engine& engine, const MemoryLayouts& layouts = kMemoryLayouts);

// "MemoryScene". The game restarts itself by its build index, so it needs its place in the table.
void AddMemoryScenes(platform::SceneTable& table);

}  // namespace minigames::memory
