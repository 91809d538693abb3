#pragma once

#include "levels/scene/level_file.h"
#include "platform/base/math.h"

namespace platform {
class Engine;
class SceneObject;
class Transform;
}  // namespace platform

namespace levels {

// The pieces of a level scene, each built by one function; BuildLevelScene puts them together.

// The ground chain tagged "Ground" with its drawing, and a wall at either end.
void BuildGround(platform::Engine& engine, const LevelData& level, const ThemeData& theme);
// The props standing on the ground.
void BuildProps(platform::Engine& engine, const LevelData& level, const ThemeData& theme);
// A tall trigger at the finish with LevelEnd, under its arch; the LevelEnd is returned.
platform::SceneObject& BuildFinish(platform::Engine& engine, const LevelData& level);
// The main camera following the car, the two-tile background and the parallax layers.
void BuildCameraAndBackdrop(platform::Engine& engine, const LevelData& level, const ThemeData& theme);

// What the user interface hands to the rest of the scene.
struct LevelUi {
    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* boneManager = nullptr;  // the bones go under it
    platform::SceneObject* fireworks = nullptr;
    platform::SceneObject* baloons = nullptr;
};
// The fireworks stand at `fireworksAt` in the world, above the finish.
LevelUi BuildLevelUi(platform::Engine& engine, platform::Vector3 fireworksAt);

}  // namespace levels
