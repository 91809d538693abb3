#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace minigames::race {

// The side-view follow camera of the race and the run: while its owner has switched `following` on,
// it trails the target along x only, a little ahead of it, and never moves vertically. It runs after
// every frame's updates, once the cars have moved.
class RaceCameraController : public platform::Component {
  public:
    // Above this width / height the lead grows by the aspect ratio itself: a 16:9 screen shows more road
    // ahead of the car, a 4:3 one (1.333) keeps the plain lead.
    static constexpr float kWidescreenAspect = 1.34f;
    // The share of its remaining distance the camera closes per second.
    static constexpr float kFollowRate = 5;

    platform::Handle<platform::SceneObject> target;  // the player's car, or the run's car holder
    bool following = false;
    bool moveAheadWidescreen = false;
    float moveAhead = 2;  // world units between the target and the view's centre

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace minigames::race
