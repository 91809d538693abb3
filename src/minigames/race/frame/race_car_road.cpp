// What a race car meets on the road: obstacles, mud, the computer cars' jump markers, the finish
// line and the speed pick-ups, and the effects they leave behind.
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_race.h"
#include "minigames/race/cars/race_car.h"
#include "minigames/race/frame/race_car_controller.h"
#include "minigames/race/frame/race_gameplay_controller.h"
#include "minigames/race/frame/race_road_objects.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace minigames::race {

namespace {

// Out of 100, by the lead over the player. The two odd values are the single-precision numbers just
// above 15 and 60, as the race was tuned with them: a draw of exactly 15 or 60 still jumps.
constexpr float kChanceFarAhead = 15.000001f;
constexpr float kChanceAhead = 35;
constexpr float kChanceLevel = 60.000004f;
constexpr float kChanceBehind = 75;
constexpr float kChanceFarBehind = 100;
constexpr float kFarLead = 5, kNearLead = 2;

void FadeOut(platform::SceneObject& roadObject) {
    if (auto* animator = roadObject.GetComponent<platform::Animator>()) animator->SetTrigger("FadeOut");
}

}  // namespace

float RaceCarController::JumpChance(float lead) {
    if (lead > kFarLead) return kChanceFarAhead;
    if (lead > kNearLead) return kChanceAhead;
    if (lead > -kNearLead) return kChanceLevel;
    if (lead >= -kFarLead) return kChanceBehind;
    return kChanceFarBehind;
}

void RaceCarController::OnTriggerEnter(platform::Collider& other) {
    const std::string& name = other.gameObject().name();
    if (name == road::kStopObstacles[0] || name == road::kStopObstacles[1]) {
        HitObstacle(other);
    } else if (name == road::kMud) {
        HitMud(other);
    } else if (name == road::kJumpMarker) {
        if (!isPlayerCar && !speedUp) DecideJump();
    } else if (name == road::kFinishLine) {
        CrossFinishLine();
    } else {
        PickUpSpeed(other.gameObject());
    }
}

void RaceCarController::ShowHitVisual(platform::SceneObject& obstacle) {
    const int child = isPlayerCar ? road::kPlayerHitChild : road::kComputerHitChild;
    if (obstacle.transform().childCount() > child)
        obstacle.transform().GetChild(child)->gameObject().SetActive(true);
}

void RaceCarController::HitObstacle(platform::Collider& obstacle) {
    platform::SceneObject& object = obstacle.gameObject();
    obstacle.SetEnabled(false);
    FadeOut(object);
    if (auto* picture = object.GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(false);
    ShowHitVisual(object);
    if (speedUp) return;  // a boosted car breaks through at full speed

    if (isPlayerCar) {
        if (auto* sounds = core::SoundManagerRace::instance.get()) {
            sounds->PlayObstacleSound();
            sounds->PlayStarsSound();
        }
    }
    SetTrigger("ObstacleHitStop");
    currSpeed = 0;
    canJump = false;
    Show(dizzyEffect, true);
    StartFaceRoutine(ChangeSpriteHit());
    RestartEffectTimer(kObstacleSeconds);
}

void RaceCarController::HitMud(platform::Collider& mud) {
    platform::SceneObject& object = mud.gameObject();
    mud.SetEnabled(false);
    FadeOut(object);
    if (speedUp) return;

    if (isPlayerCar) {
        if (auto* sounds = core::SoundManagerRace::instance.get()) sounds->PlayMudSound();
    }
    ShowHitVisual(object);
    SetTrigger("ObstacleHitSlow");
    currSpeed = baseSpeed * kMudSpeedShare;
    RestartEffectTimer(kMudSeconds);
}

void RaceCarController::DecideJump() {
    if (!playerTransform) return;
    const float lead = transform().position().x - playerTransform->transform().position().x;
    const float draw = engine().random().Range(0.0f, 100.0f);
    if (JumpChance(lead) < draw) return;
    // A computer car's jump leaves canJump alone; landing sets it as for the player.
    Jump();
}

void RaceCarController::CrossFinishLine() {
    gameFinished = true;
    if (auto* race = engine().FindObjectOfType<RaceGameplayController>()) race->FinishLineCrossed(*this);
    if (engineSound) engineSound->Stop();
}

void RaceCarController::PickUpSpeed(platform::SceneObject& pickup) {
    if (isPlayerCar) {
        if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayCoinSound();
    }
    pickup.SetActive(false);
    speedUp = true;
    StartRoutine(SpeedPickedUp());
}

platform::Routine RaceCarController::SpeedPickedUp() {
    // A car in the air or stopped gets its boost once it is back on its wheels.
    co_await platform::NextFrame();
    while (!canJump) co_await platform::NextFrame();
    if (isPlayerCar) {
        if (auto* sounds = core::SoundManagerRace::instance.get()) sounds->PlayTurboSound();
    }
    StartFaceRoutine(ChangeSpriteSpeed());
    currSpeed = baseSpeed * kBoostSpeedShare;
    Show(speedEffect, true);
    speedUp = true;
    RestartEffectTimer(kBoostSeconds);
}

void RaceCarController::RestartEffectTimer(float seconds) {
    StopRoutine(effectTimerRoutine);
    effectTimerRoutine = StartRoutine(ResetSpeed(seconds));
}

platform::Routine RaceCarController::ResetSpeed(float seconds) {
    co_await platform::Seconds(seconds);
    Show(dizzyEffect, false);
    Show(speedEffect, false);
    speedUp = false;
    canJump = true;
    if (carCollider) carCollider->SetEnabled(true);
    StopRoutine(speedRampRoutine);
    speedRampRoutine = StartRoutine(ResetSpeedRoutine());
}

// Not snapped to baseSpeed: the last frame's step may carry the speed a little past it.
platform::Routine RaceCarController::ResetSpeedRoutine() {
    if (currSpeed > baseSpeed) {
        while (currSpeed - baseSpeed > 0) {
            currSpeed -= kRampRate * engine().time().deltaTime();
            co_await platform::NextFrame();
        }
    } else {
        while (currSpeed - baseSpeed < 0) {
            currSpeed += kRampRate * engine().time().deltaTime();
            co_await platform::NextFrame();
        }
    }
}

}  // namespace minigames::race
