/*
 * Drives the run's car along x at a speed chosen by three mode flags, and changes those flags when
 * the car enters a named trigger. Each trigger handler sets the modes at once and starts a routine
 * that undoes the effect after its time. The pad routines share one handle, so a newer effect cuts
 * off an older one; the shield has its own and runs beside them. A routine that is stopped never
 * reaches its closing lines, so the handler that stops it must itself set the modes and hide the
 * effects left behind.
 */
#include "minigames/run/game/run_car_controller.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_race.h"
#include "minigames/race/cars/race_car.h"
#include "minigames/run/game/run_gameplay_controller.h"
#include "minigames/run/game/run_steps.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace minigames::run {

namespace {

using race::RaceCar;

}  // namespace

// Compares whole names, so a name with anything added to it is no obstacle. The autopilot uses the
// same test to choose what to avoid.
bool RunCarController::IsObstacleName(std::string_view name) {
    return std::find(kObstacleNames.begin(), kObstacleNames.end(), name) != kObstacleNames.end();
}

void RunCarController::Awake() {
    currSpeed = 0;
}

// Takes what it needs from the car model under the holder, so the model has to be there before
// this runs. Without one the handles and faces keep what they had, and the methods that use them
// check for empty ones.
void RunCarController::Start() {
    const RaceCar* model = gameObject().GetComponentInChildren<RaceCar>(true);
    if (!model) return;
    carSprites = model->carSprites;
    carAnimator = model->carAnimator;
    isBigDog = model->isBigDog;
    const platform::Transform& modelTransform = model->transform();
    if (modelTransform.childCount() > RaceCar::kFaceChild) {
        thisSpriteRenderer = modelTransform.GetChild(RaceCar::kFaceChild)
                                 ->gameObject()
                                 .GetComponent<platform::SpriteRenderer>();
    }
    engineSound = model->GetComponent<platform::AudioSource>();
    if (platform::AudioSource* sound = engineSound.get()) {
        sound->pitch = minP;
        sound->Play();
    }
}

// With a base speed of 2 this gives 2, 1 or 4. No flag set means standing still, as before the
// start and during a knock-back.
float RunCarController::ModeSpeed() const {
    if (movingNormal) return baseSpeed;
    if (movingSlow) return baseSpeed * kSlowFactor;
    if (movingFast) return baseSpeed * kFastFactor;
    return 0;
}

void RunCarController::Update() {
    currSpeed = ModeSpeed();
    // Only x advances here; y and z are written back as read, so a lift or a lane change made
    // elsewhere is kept.
    const platform::Vector3 at = transform().position();
    transform().SetPosition({at.x + currSpeed * engine().time().deltaTime(), at.y, at.z});
    EngineSoundMobile();
}

void RunCarController::EngineSoundMobile() {
    platform::AudioSource* sound = engineSound.get();
    if (!sound) return;
    // At speed 8 the goal is 1.6, while speed 15 would give 3 and is held to 2.4. A 0.02 s frame
    // closes a tenth of the gap, moving the pitch from 1 to 1.06.
    const float goal = platform::Clamp(currSpeed / kSpeedPerPitch, minP, maxP);
    sound->pitch = platform::Lerp(sound->pitch, goal, kPitchRate * engine().time().deltaTime());
}

void RunCarController::RunStart() {
    movingNormal = true;
    Trigger("RaceStart");
    // The arrow over the driver says "this is you" while the run waits to start; driving, it would
    // only hide the road ahead.
    if (const RaceCar* model = gameObject().GetComponentInChildren<RaceCar>(true)) {
        const platform::Transform& modelTransform = model->transform();
        if (modelTransform.childCount() > RaceCar::kStartMarkerChild)
            modelTransform.GetChild(RaceCar::kStartMarkerChild)->gameObject().SetActive(false);
    }
}

// Objects with any other name are ignored, so renaming a road object switches off its effect.
void RunCarController::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& object = other.gameObject();
    const std::string& name = object.name();
    if (IsObstacleName(name)) {
        HitObstacle(object);
    } else if (name == kSpeedPadName) {
        TakeSpeedPad(object);
    } else if (name == kSlowPadName) {
        TakeSlowPad(object);
    } else if (name == kBoneName) {
        TakeBone(object);
    } else if (name == kFinishName) {
        CrossFinish();
    }
}

void RunCarController::HitObstacle(platform::SceneObject& obstacle) {
    // A shielded car drives through: the obstacle does not fade and neither speed nor lane control
    // changes.
    if (shielded) return;
    ShowIfPresent(speedEffect, false);
    // With no mode set Update() adds nothing to x, which leaves the movement to the knock-back
    // routine.
    SetModes(false, false, false);
    disabled = true;
    ShowIfPresent(dizzyEffect, true);
    if (auto* animator = obstacle.GetComponent<platform::Animator>()) animator->SetTrigger("FadeOut");
    if (auto* sounds = core::SoundManagerRace::instance.get()) sounds->PlayObstacleSound();
    Trigger("ObstacleHitStop");
    // A pad routine left running would set movingNormal when its time ran out and drive the car
    // off in the middle of the knock-back.
    StopRoutine(animRoutine);
    ShowFace(RaceCar::kFaceNormal);
    // The position is passed by value, so the routine does not depend on the obstacle while it
    // fades out.
    StartRoutine(ObstacleHit(obstacle.transform().position()));
}

platform::Routine RunCarController::ObstacleHit(platform::Vector3 destination) {
    // Known at once, so that a lane change under way can give way to the knock-back in this frame.
    knockBackTarget = {destination.x + kKnockBackPast, destination.y, destination.z};
    co_await platform::NextFrame();
    // Runs beside this routine, so the face's three seconds do not hold up the lift and the glide.
    // They start before the glide and the dizzy wait after it, so the normal face is back before
    // the car drives on.
    StartRoutine(ChangeSpriteHit());
    const platform::Vector3 lifted = transform().position();
    transform().SetPosition({lifted.x, lifted.y + kKnockBackLift, lifted.z});
    co_await platform::Seconds(kKnockBackPause);

    float elapsed = 0;
    bool arrived = false;
    while (!arrived) {
        const platform::Vector3 at = transform().position();
        // For an obstacle at x 20 the target is 22, and the glide ends once x is within 0.01 of
        // it. The test uses the position before this frame's step, so one last step follows
        // arrival.
        arrived = std::abs(at.x - knockBackTarget.x) < kKnockBackArrival;
        elapsed += engine().time().deltaTime();
        // The height glides down to the obstacle's, which takes back the lift, while z stays as it
        // is in this frame.
        const platform::Vector3 goal{knockBackTarget.x, knockBackTarget.y, at.z};
        // Blends from where the car is now, not from where the glide began, so the gap closes
        // faster than the smoothstep alone would close it.
        transform().SetPosition(platform::Lerp(at, goal, SmoothstepOf(elapsed, kKnockBackGlideSeconds)));
        co_await platform::NextFrame();
    }
    co_await platform::Seconds(kDizzySeconds);

    movingNormal = true;
    disabled = false;
    ShowIfPresent(dizzyEffect, false);
    Trigger("ObstacleHitEnd");
}

platform::Routine RunCarController::ChangeSpriteHit() {
    ShowFace(RaceCar::kFaceJump);
    co_await platform::Seconds(kDizzyFaceSeconds);
    ShowFace(RaceCar::kFaceNormal);
}

void RunCarController::TakeSpeedPad(platform::SceneObject& pad) {
    // An inactive pad cannot be taken again, and the autopilot skips it when it measures free
    // road.
    pad.SetActive(false);
    SetModes(false, false, true);
    disabled = false;
    if (auto* sounds = core::SoundManagerRace::instance.get()) sounds->PlayAccelerateSound();
    // A second pad replaces the first one's routine and so starts the time over: taken 2 s into a
    // boost, it lets the boost last 5 s in all.
    StopRoutine(animRoutine);
    animRoutine = StartRoutine(CarAccelerate());
}

// The three face waits are also the boost's clock, so changing kBoostFaceSeconds changes how long
// the car stays fast.
platform::Routine RunCarController::CarAccelerate() {
    ShowIfPresent(speedEffect, true);
    Bark();
    ShowFace(RaceCar::kFaceBoost);
    co_await platform::Seconds(kBoostFaceSeconds);
    ShowFace(RaceCar::kFaceBoostSecond);
    co_await platform::Seconds(kBoostFaceSeconds);
    ShowFace(RaceCar::kFaceNormal);
    co_await platform::Seconds(kBoostFaceSeconds);
    movingNormal = true;
    movingFast = false;
    ShowIfPresent(speedEffect, false);
}

void RunCarController::TakeSlowPad(platform::SceneObject& pad) {
    // A boost cut short by this pad never gets to hide its own effect.
    ShowIfPresent(speedEffect, false);
    pad.SetActive(false);
    SetModes(false, true, false);
    disabled = false;
    if (auto* sounds = core::SoundManagerRace::instance.get()) sounds->PlaySlowDownSound();
    Trigger("ObstacleHitSlow");
    StopRoutine(animRoutine);
    ShowFace(RaceCar::kFaceNormal);
    animRoutine = StartRoutine(CarSlowDown());
}

platform::Routine RunCarController::CarSlowDown() {
    co_await platform::Seconds(kSlowSeconds);
    movingNormal = true;
    movingSlow = false;
    Trigger("ObstacleHitEnd");
}

void RunCarController::TakeBone(platform::SceneObject& bone) {
    bone.SetActive(false);
    ShowIfPresent(speedEffect, false);
    shielded = true;
    // Ends a boost or a slowdown at once; the routine that would have done so later is stopped
    // below.
    SetModes(true, false, false);
    disabled = false;
    if (auto* sounds = core::SoundManagerRace::instance.get()) sounds->PlayTurboSound();
    StopRoutine(animRoutine);
    // The older timer would otherwise end the new shield early: with bones taken at 0 s and 3 s,
    // protection would stop at 5 s and not at 8 s.
    StopRoutine(shieldRoutine);
    ShowFace(RaceCar::kFaceNormal);
    ShowIfPresent(shieldEffect, true);
    shieldRoutine = StartRoutine(ShieldPickedUp());
}

platform::Routine RunCarController::ShieldPickedUp() {
    co_await platform::Seconds(kShieldSeconds);
    ShowIfPresent(shieldEffect, false);
    shielded = false;
}

void RunCarController::CrossFinish() {
    if (auto* controller = engine().FindObjectOfType<RunGameplayController>())
        controller->FinishLineCrossed();
    // The engine falls silent even when no run controller is found.
    if (platform::AudioSource* sound = engineSound.get()) sound->Stop();
}

// Writes all three flags together because ModeSpeed() takes the first one set: a leftover
// movingNormal would hide a slow or fast mode.
void RunCarController::SetModes(bool normal, bool slow, bool fast) {
    movingNormal = normal;
    movingSlow = slow;
    movingFast = fast;
}

// The face must be an index from 0 to 3, as it is not checked here. A missing renderer or picture
// leaves the present face showing.
void RunCarController::ShowFace(int face) {
    platform::SpriteRenderer* renderer = thisSpriteRenderer.get();
    const platform::SpriteHandle& sprite = carSprites[static_cast<std::size_t>(face)];
    if (renderer && sprite) renderer->SetSprite(sprite);
}

void RunCarController::Bark() {
    auto* sounds = core::SoundManager::instance.get();
    if (!sounds) return;
    if (isBigDog) {
        sounds->PlayDogBigSound();
    } else {
        sounds->PlayDogPuppySound();
    }
}

void RunCarController::Trigger(std::string_view trigger) {
    if (platform::Animator* animator = carAnimator.get()) animator->SetTrigger(trigger);
}

}  // namespace minigames::run
