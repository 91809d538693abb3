/*
 * Moves one car through a race, the player's or an opponent's. Awake stores the starting place,
 * Start takes the faces, animator and engine sound from the model and begins the drive-in, and
 * RaceStart then hands the car to Update. Update advances x while the jump's tweens move y, so a
 * car drives on through its jump. Opponents fit their speed to the player's distance. Face changes
 * share one routine handle, so a new one replaces the old.
 */
#include "minigames/race/frame/race_car_controller.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "core/sound/sound_manager.h"
#include "minigames/race/cars/race_car.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"

namespace minigames::race {

// --- creation and the first frame

void RaceCarController::Awake() {
    carCollider = GetComponent<platform::BoxCollider>();
    // The object must already stand at its starting place here: the drive-in ends at this point
    // and jumps land at this height.
    initialPos = transform().position();
    jumpPos = {initialPos.x, initialPos.y + kJumpHeight, initialPos.z};
    currSpeed = baseSpeed;
}

RaceCarController* RaceCarController::FindPlayerCar(platform::Engine& engine) {
    RaceCarController* player = nullptr;
    for (RaceCarController* car : engine.FindObjectsOfType<RaceCarController>()) {
        // With several flagged cars the last one found wins; with none the result is null.
        if (car->isPlayerCar) player = car;
    }
    return player;
}

void RaceCarController::Start() {
    if (!isPlayerCar) {
        if (RaceCarController* player = FindPlayerCar(engine())) playerTransform = player->gameObject();
    }
    TakeModel();
    if (isPlayerCar) {
        if (engineSound) engineSound->Play();
    } else {
        HideStartMarker();
    }
    // The pitch follows currSpeed too, so the engine sounds at rest until the drive-in ends and
    // sets baseSpeed.
    currSpeed = 0;
    StartRoutine(MoveToPositionAtStart(engine().random().Range(kDriveInShortest, kDriveInLongest)));
}

void RaceCarController::TakeModel() {
    RaceCar* model = gameObject().GetComponentInChildren<RaceCar>();
    // Without a model the handles stay empty, and the methods that use them check first.
    if (!model) return;
    carSprites = model->carSprites;
    carAnimator = model->carAnimator;
    isBigDog = model->isBigDog;
    engineSound = model->GetComponent<platform::AudioSource>();
    if (model->transform().childCount() > RaceCar::kFaceChild)
        thisSpriteRenderer = model->transform()
                                 .GetChild(RaceCar::kFaceChild)
                                 ->gameObject()
                                 .GetComponent<platform::SpriteRenderer>();
}

platform::Routine RaceCarController::MoveToPositionAtStart(float timeToMove) {
    SetTrigger("RaceStart");
    transform().SetPosition({initialPos.x - kDriveInDistance, initialPos.y, initialPos.z});
    float elapsed = 0;
    bool arrived = false;
    while (true) {
        if (std::abs(transform().position().x - initialPos.x) <= kArrivalDistance) arrived = true;
        elapsed += engine().time().deltaTime();
        const float smooth = platform::Smoothstep(elapsed / timeToMove);
        // Each step starts from the current position, not from where the drive-in began, so the
        // car closes a growing share of what is left. With timeToMove 2, the share at 1 second is
        // 0.5: half the remaining gap goes in that single frame, and the car arrives well before
        // the 2 seconds are up.
        transform().SetPosition(platform::Lerp(transform().position(), initialPos, smooth));
        co_await platform::NextFrame();
        if (arrived) break;
    }
    currSpeed = baseSpeed;
    SetTrigger("StartPosition");
}

void RaceCarController::RaceStart() {
    // Call this after the drive-in has ended; during it, Update and the drive-in would both set
    // the position.
    moving = true;
    SetTrigger("RaceStart");
    HideStartMarker();
}

void RaceCarController::HideStartMarker() {
    RaceCar* model = gameObject().GetComponentInChildren<RaceCar>();
    if (model && model->transform().childCount() > RaceCar::kStartMarkerChild)
        model->transform().GetChild(RaceCar::kStartMarkerChild)->gameObject().SetActive(false);
}

// --- every frame

void RaceCarController::Update() {
    if (!moving) {
        EngineSoundMobile();
        return;
    }
    const float dt = engine().time().deltaTime();
    const platform::Vector3 at = transform().position();
    transform().SetPosition({at.x + currSpeed * dt, at.y, at.z});

    if (isPlayerCar) {
        if (Tapped() && !speedUp && !gameFinished && canJump) {
            canJump = false;
            Jump();
        }
    } else if (!speedUp) {
        // CatchUp could assign a new speed from baseSpeed and set a stopped car rolling again.
        if (currSpeed == 0) return;  // stopped: not even the pitch changes
        CatchUp(dt);
    }
    EngineSoundMobile();
}

// A touch or a left click anywhere on the screen, the space bar on a desktop, or a gamepad's face
// button. While time stands still (the pause panel shows) a tap or a press is the panel's.
bool RaceCarController::Tapped() const {
    const auto* input = engine().TryGet<platform::Input>();
    if (!input || engine().time().timeScale() == 0) return false;
    return input->GetMouseButtonDown(0) || input->GetKeyDown(SDLK_SPACE) ||
           input->ActionDown(platform::InputAction::Press);
}

void RaceCarController::CatchUp(float deltaTime) {
    if (!playerTransform) return;
    const float lead = transform().position().x - playerTransform->transform().position().x;
    // Between the two limits the last speed is kept. The clamp at 1 drops an earlier gain at once:
    // a car that chased with a multiplier of 1.2 starts slowing from 1.
    if (lead > kCatchUpDistance) {
        speedMultiplier =
            platform::Clamp(speedMultiplier - deltaTime * kMultiplierRate, kSlowestMultiplier, 1);
        currSpeed = baseSpeed * speedMultiplier;
    } else if (lead < -kCatchUpDistance) {
        speedMultiplier =
            platform::Clamp(speedMultiplier + deltaTime * kMultiplierRate, 1, kFastestMultiplier);
        currSpeed = baseSpeed * speedMultiplier;
    }
}

void RaceCarController::EngineSoundMobile() {
    platform::AudioSource* sound = engineSound.get();
    if (!sound) return;
    const float goal = platform::Clamp(currSpeed / kSpeedPerPitch, minP, maxP);
    // Closes a share of the gap each frame, so the pitch glides after a change of speed.
    sound->pitch = platform::Lerp(sound->pitch, goal, kPitchRate * engine().time().deltaTime());
}

// --- jumps and faces

void RaceCarController::Jump() {
    StartFaceRoutine(ChangeSpriteJump());
    StartRoutine(CarJump(jumpPos));
}

platform::Routine RaceCarController::CarJump(platform::Vector3 destination) {
    co_await platform::NextFrame();
    // The callbacks run after this routine has ended, when the car may be gone; the handle then
    // tests false, where a raw pointer would dangle.
    const platform::Handle<RaceCarController> self(this);
    const float downSeconds = jumpTime * (1 - kJumpUpShare);
    const float landY = initialPos.y;
    platform::Tween::MoveY(gameObject(), destination.y, jumpTime * kJumpUpShare)
        .SetEase(platform::Ease::OutQuart)
        .OnComplete([self, downSeconds, landY] {
            if (!self) return;
            platform::Tween::MoveY(self->gameObject(), landY, downSeconds)
                .SetEase(platform::Ease::InQuart)
                .OnComplete([self] {
                    if (self) self->canJump = true;
                });
        });
}

void RaceCarController::StartFaceRoutine(platform::Routine routine) {
    // Stopping the old routine keeps its delayed normal face from cutting the new face short.
    StopRoutine(animationRoutine);
    animationRoutine = StartRoutine(std::move(routine));
}

platform::Routine RaceCarController::ChangeSpriteJump() {
    ShowFace(RaceCar::kFaceJump);
    if (isPlayerCar) {
        if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayJumpSound();
    }
    co_await platform::NextFrame();
    // The handle must follow the chain, or the next StartFaceRoutine would stop a finished routine
    // and leave this one running. StartFaceRoutine will not do here, as it would stop its own
    // caller.
    animationRoutine = StartRoutine(ChangeSpriteNormal());
}

platform::Routine RaceCarController::ChangeSpriteNormal() {
    co_await platform::Seconds(kFaceSeconds);
    ShowFace(RaceCar::kFaceNormal);
}

platform::Routine RaceCarController::ChangeSpriteSpeed() {
    if (isPlayerCar) {
        if (auto* sounds = core::SoundManager::instance.get()) {
            if (isBigDog) {
                sounds->PlayDogBigSound();
            } else {
                sounds->PlayDogPuppySound();
            }
        }
    }
    ShowFace(RaceCar::kFaceBoost);
    co_await platform::Seconds(kFaceSeconds);
    ShowFace(RaceCar::kFaceBoostSecond);
    // The second boost face also lasts kFaceSeconds, through the wait that opens
    // ChangeSpriteNormal.
    animationRoutine = StartRoutine(ChangeSpriteNormal());
}

platform::Routine RaceCarController::ChangeSpriteHit() {
    ShowFace(RaceCar::kFaceJump);
    co_await platform::Seconds(kObstacleSeconds);
    ShowFace(RaceCar::kFaceNormal);
}

void RaceCarController::ShowFace(int face) {
    // A missing sprite leaves the present face in place; face must be an index into carSprites, 0
    // to 3.
    if (thisSpriteRenderer && carSprites[static_cast<std::size_t>(face)])
        thisSpriteRenderer->SetSprite(carSprites[static_cast<std::size_t>(face)]);
}

void RaceCarController::SetTrigger(const char* trigger) {
    if (carAnimator) carAnimator->SetTrigger(trigger);
}

void RaceCarController::Show(const platform::Handle<platform::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace minigames::race
