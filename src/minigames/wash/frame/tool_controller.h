#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Collider;
class ParticleSystem;
}  // namespace platform

namespace minigames::wash {

class WashingController;

// One of the seven wash tools. While held it follows its drag point, plays its loop and effect, and
// reports to the wash every contact that counts as a hit (at most one per hit interval), every
// contact that ends, and an automatic hit after 3 s without any contact, so that the wash never
// stalls for a small child. Let go, it glides back to its rest place at the right edge; once its
// step is complete it tells the wash to move on, pops out and hides.
//
// The drag point comes from the pointer when the tool was pressed on; anything else (a gamepad, the
// autopilot) holds the tool with Grab, moves it with DragTo and lets go with Release.
class ToolController : public platform::Component {
  public:
    // Seconds held without any contact before the tool hits by itself.
    static constexpr float kSecondsBeforeAutomaticHit = 3;
    // The rest place is this far (world units) in from the right edge of the view.
    static constexpr float kRestInsetFromRightEdge = 2;
    // The shower's head stays below this height (world units) so it never leaves the top of the view.
    static constexpr float kShowerHighestY = 3.8f;
    // Gliding home covers this share of the remaining way per second; home is within this distance.
    static constexpr float kGlideRate = 5;
    static constexpr float kHomeDistance = 0.1f;
    static constexpr double kPopOutSeconds = 1;

    platform::Handle<WashingController> controller;
    int toolType = 0;  // a WashingState
    bool toolActive = true;
    platform::Vector3 startPos;
    bool touched = false;
    bool toBeDeactivated = false;
    float timeout = 0;
    float timeoutNotHit = kSecondsBeforeAutomaticHit;
    platform::Handle<platform::ParticleSystem> childParticles;

    void ResetTimeout();
    void DeactivateTool();

    // Held by something other than the pointer: the tool follows DragTo's world point until Release.
    void Grab();
    void DragTo(platform::Vector2 worldPoint);
    void Release();
    // Where the held tool is being dragged to (world units).
    platform::Vector2 dragPoint() const { return dragPoint_; }
    // Held by a finger (or the mouse) rather than through Grab.
    bool heldByPointer() const { return touched && followsPointer_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

  private:
    void Touch(platform::Collider& other);
    void FollowDragPoint();
    void GlideHome();
    // Tells the wash once that this tool's finished step may give way to the next.
    void ReportStepDone();
    platform::Vector2 PointerWorldPoint() const;
    platform::Routine DeactivateLater();

    platform::Vector2 dragPoint_;
    bool followsPointer_ = false;
    bool stepDoneReported_ = false;
};

}  // namespace minigames::wash
