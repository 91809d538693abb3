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
    // The car's speed at normal pace. A clean run of 550 units takes about 46 s and each bump loses
    // about 3.6 s (4 s standing, less the knock-back's glide ahead), so a child still earns the three
    // stars (below 71 s) with six bumps, and one who only swipes once into the middle lane, meeting
    // every obstacle in it (7 on an average road, 12 on one road in a hundred), still earns two
    // (below 91 s).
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
