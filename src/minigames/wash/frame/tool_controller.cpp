/*
 * Moves a wash tool, times its hits and retires it when its step is over. Pointer events and
 * outside holders both go through Grab and Release; in between, Update follows the drag point
 * while trigger contacts arrive through Touch. Two countdowns decide what reaches the wash:
 * timeout spaces the hits by the tool's interval, and timeoutNotHit brings on an automatic hit.
 * Once toolActive is false, letting go reports the finished step, and GlideHome brings the tool to
 * rest and has it deactivated.
 */
#include "minigames/wash/frame/tool_controller.h"

#include "core/sound/sound_manager_washing.h"
#include "minigames/wash/frame/washing_controller.h"
#include "minigames/wash/frame/washing_state.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"

namespace minigames::wash {

namespace {

core::SoundManagerWashing* ToolSounds() {
    return core::SoundManagerWashing::instance.get();
}

}  // namespace

void ToolController::Awake() {
    if (const platform::Camera* camera = platform::Camera::main(engine())) {
        const platform::Vector3 corner = camera->ViewportToWorldPoint({1, 1, camera->nearClipPlane});
        const platform::Vector3 now = transform().position();
        transform().SetPosition({corner.x - kRestInsetFromRightEdge, now.y, now.z});
    }
    // Taken after the shift to the view's edge, since GlideHome steers for startPos: a right edge
    // at x 9 gives a rest place at x 7, with height and depth kept.
    startPos = transform().position();
    dragPoint_ = startPos.xy();
    if (transform().childCount() > 0)
        childParticles = transform().GetChild(0)->gameObject().GetComponent<platform::ParticleSystem>();
    ResetTimeout();
}

void ToolController::Start() {
    if (auto* particles = childParticles.get()) particles->Stop();
}

void ToolController::ResetTimeout() {
    if (IsStep(toolType)) timeout = kHitIntervals[toolType];
}

void ToolController::DeactivateTool() {
    gameObject().SetActive(false);
}

void ToolController::Grab() {
    touched = true;
    followsPointer_ = false;
    // Starting from the tool's own place keeps it still until the first DragTo.
    dragPoint_ = transform().position().xy();
    ResetTimeout();
    if (auto* particles = childParticles.get()) particles->Play();
    if (auto* sounds = ToolSounds()) sounds->PlayStartSound(toolType);
}

void ToolController::DragTo(platform::Vector2 worldPoint) {
    dragPoint_ = worldPoint;
}

void ToolController::Release() {
    if (!touched) return;
    touched = false;
    followsPointer_ = false;
    if (auto* particles = childParticles.get()) particles->Stop();
    if (!toolActive) ReportStepDone();
    if (auto* sounds = ToolSounds()) {
        sounds->StopLoopSound();
        // Under the pause panel the game stands still and keeps quiet: a finger lifted there
        // puts the tool down without a sound.
        if (engine().time().timeScale() != 0) sounds->PlayEndSound(toolType);
    }
}

void ToolController::OnPointerDown() {
    Grab();
    // Set after Grab, which clears the flag for holders that use DragTo.
    followsPointer_ = true;
    dragPoint_ = PointerWorldPoint();
}

void ToolController::OnPointerUp() {
    Release();
}

platform::Vector2 ToolController::PointerWorldPoint() const {
    const platform::Camera* camera = platform::Camera::main(engine());
    const auto* input = engine().TryGet<platform::Input>();
    if (!camera || !input) return dragPoint_;
    const platform::Vector2 screen = input->pointerPosition();
    // The pointer's y is flipped (200 on a screen 1080 high becomes 880), and the distance reaches
    // from the camera to the plane z = 0, where held tools move: 10 for a camera at z −10.
    const float height = static_cast<float>(platform::RenderWorld::Of(engine()).screenHeight());
    const float distance = -camera->transform().position().z;
    return camera->ScreenToWorldPoint({screen.x, height - screen.y, distance}).xy();
}

void ToolController::Update() {
    const float dt = engine().time().deltaTime();
    timeout -= dt;
    timeoutNotHit -= dt;
    if (!touched) {
        // A step completed in the very frame its tool was let go of still moves on here.
        if (!toolActive) ReportStepDone();
        GlideHome();
        return;
    }
    if (auto* sounds = ToolSounds()) sounds->PlayLoopSound(toolType);
    FollowDragPoint();
    // Both countdowns must have run out, so an automatic hit respects the tool's interval too; the
    // null collider marks a hit without contact.
    if (timeoutNotHit < 0 && timeout < 0 && toolActive) {
        if (auto* wash = controller.get()) wash->ToolHit(nullptr);
        ResetTimeout();
        timeoutNotHit = kSecondsBeforeAutomaticHit;
    }
}

void ToolController::FollowDragPoint() {
    if (followsPointer_) dragPoint_ = PointerWorldPoint();
    platform::Vector2 to = dragPoint_;
    // Only the position is capped, not dragPoint_: a drag to y 5 puts the shower at 3.8.
    if (toolType == Shower) to.y = std::min(to.y, kShowerHighestY);
    transform().SetPosition({to.x, to.y, 0});
}

void ToolController::GlideHome() {
    const platform::Vector3 now = transform().position();
    // At 0.02 s a frame this covers a tenth of the remaining way, so the tool nears startPos ever
    // more slowly, and kHomeDistance decides when it counts as home.
    transform().SetPosition(platform::Lerp(now, startPos, kGlideRate * engine().time().deltaTime()));
    if (toolActive || toBeDeactivated) return;
    if (platform::Distance(transform().position(), startPos) >= kHomeDistance) return;
    toBeDeactivated = true;
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetTrigger("PopOut");
    if (auto* own = GetComponent<platform::ParticleSystem>()) {
        own->Stop(false);
        own->Play(false);
    }
    if (auto* sounds = ToolSounds()) sounds->PlayToolDisappearSound();
    StartRoutine(DeactivateLater());
}

// The wait lets the pop-out be seen before the object is switched off.
platform::Routine ToolController::DeactivateLater() {
    co_await platform::Seconds(kPopOutSeconds);
    DeactivateTool();
}

// The flag is never cleared, so a tool reports a single time although both Release and Update call
// here.
void ToolController::ReportStepDone() {
    if (stepDoneReported_) return;
    stepDoneReported_ = true;
    if (auto* wash = controller.get()) wash->NextState();
}

void ToolController::Touch(platform::Collider& other) {
    if (!touched) return;
    if (timeout < 0) {
        if (auto* wash = controller.get()) wash->ToolHit(&other);
        ResetTimeout();
    }
    // Contact restarts the three seconds even when the interval holds the hit back.
    timeoutNotHit = kSecondsBeforeAutomaticHit;
}

void ToolController::OnTriggerEnter(platform::Collider& other) {
    Touch(other);
}

void ToolController::OnTriggerStay(platform::Collider& other) {
    Touch(other);
}

void ToolController::OnTriggerExit(platform::Collider& other) {
    if (!touched) return;
    timeoutNotHit = kSecondsBeforeAutomaticHit;
    if (auto* wash = controller.get()) wash->ToolExited(&other);
}

}  // namespace minigames::wash
