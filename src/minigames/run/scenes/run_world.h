#pragma once

#include <array>

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace minigames::race {
class RaceCameraController;
}  // namespace minigames::race

namespace minigames::run {

class RunCarController;

// The world of the run, side on: an orthographic camera over three lanes of road that never end,
// far hills and roadside trees, the car holder in the bottom lane and the finish line. World units,
// y up; the camera looks at y 0.
struct RunWorld {
    // The car's speed at normal pace. A run of 550 units then takes about 69 s, so a child who meets
    // no obstacle earns the three stars below 71 s, and each bump (about 4 s lost) costs time.
    static constexpr float kCarSpeed = 8;
    static constexpr float kFinishX = 550;  // beyond the last row of road objects (535)
    static constexpr float kCarStartX = 0;

    platform::SceneObject* camera = nullptr;
    race::RaceCameraController* cameraController = nullptr;
    std::array<platform::SceneObject*, 3> lanes{};  // 0 top, 1 middle, 2 bottom
    platform::SceneObject* carHolder = nullptr;
    RunCarController* car = nullptr;
};

RunWorld BuildRunWorld(platform::Engine& engine);

}  // namespace minigames::run
