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
    // The car's speed at normal pace. A clean run of 550 units takes about 46 s and a bump loses about
    // 3.3 s (3.6 s standing, less the knock-back's glide ahead), so a child still earns the three stars
    // (below 71 s) with seven bumps, and one who only swipes once into the middle lane and meets every
    // obstacle there (7 on an average road, 13 on the worst road of a hundred) still earns two (below
    // 91 s).
    static constexpr float kCarSpeed = 12;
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
