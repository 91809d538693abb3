#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class Canvas;
class RigidBody;
class WheelJoint;
}  // namespace platform

namespace levels {

class PauseButton;

// The finish line: captions the level, and when the car's collector crosses it, takes the controls
// away, stops the car on its wheels, lets the driver jump for joy under fireworks and balloons,
// then shows the completed panel and records the level (a spin-wheel ride records nothing).
class LevelEnd : public platform::Component {
public:
    // The celebration's pauses, seconds: about 14.4 s from the finish to the completed panel.
    static constexpr float kHoldSeconds = 0.3f;
    static constexpr float kSettleSeconds = 2;
    static constexpr float kJumpFaceSeconds = 0.8f;
    static constexpr float kCalmFaceSeconds = 2;
    static constexpr float kLastCalmFaceSeconds = 0.5f;
    static constexpr float kBalloonSeconds = 8;

    platform::Handle<platform::SceneObject> panelOverlay;
    platform::Handle<platform::SceneObject> panelCompleted;
    platform::Handle<platform::Canvas> canvas;
    bool finished = false;
    platform::Handle<PauseButton> pauseButton;
    std::vector<platform::Handle<platform::SceneObject>> gameplayButtons;
    platform::Handle<platform::RigidBody> tempBody;
    std::vector<platform::Handle<platform::SceneObject>> wheels;
    std::vector<platform::Handle<platform::WheelJoint>> wheelJoints;
    platform::Handle<platform::SceneObject> baloons;
    platform::Handle<platform::SceneObject> fireworks;

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine Celebrate(platform::Handle<platform::SceneObject> entering);
    void TakeControlsAway();
    void ShowCompletedPanel();
};

}  // namespace levels
