#pragma once

#include <array>

#include "platform/base/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class Animator;
class AudioSource;
class BoxCollider;
class Collider;
class Engine;
class SpriteRenderer;
}  // namespace platform

namespace minigames::race {

// One car of the race, on the car's object in its lane. Its model (a RaceCar) is copied in as child 0
// by the race controller when the scene is built. The car drives in to its spot, waits for RaceStart,
// then cruises to the right at currSpeed. The player's car jumps on a tap (or the space bar); a
// computer car decides at each "AITrigger" marker whether to jump and keeps near the player (the
// catch-up rule). Obstacles stop a car, mud slows it, a speed pick-up doubles its speed; each effect
// lasts a fixed time after the latest one began, then the speed ramps back to baseSpeed.
class RaceCarController : public platform::Component {
  public:
    // The drive-in starts this far left of the spot and takes a duration drawn from this range, seconds;
    // the car counts as arrived within kArrivalDistance of its spot (world units).
    static constexpr float kDriveInDistance = 20;
    static constexpr float kDriveInShortest = 9, kDriveInLongest = 15;
    static constexpr float kArrivalDistance = 0.1f;
    // A jump rises this far above the spot's height (world units); the way up takes this share of
    // jumpTime, the way down the rest.
    static constexpr float kJumpHeight = 1.5f;
    static constexpr float kJumpUpShare = 0.6f;
    // The catch-up rule: a computer car further than this from the player (world units) changes its
    // multiplier by kMultiplierRate per second, between the bounds.
    static constexpr float kCatchUpDistance = 10;
    static constexpr float kMultiplierRate = 0.1f;
    static constexpr float kSlowestMultiplier = 0.5f, kFastestMultiplier = 1.5f;
    // Effects: how long each lasts after it began (seconds), and the speed during it as a share of
    // baseSpeed. The ramp back to baseSpeed changes the speed by kRampRate units per second, per second.
    static constexpr float kObstacleSeconds = 2, kMudSeconds = 2, kBoostSeconds = 2.5f;
    static constexpr float kMudSpeedShare = 0.5f, kBoostSpeedShare = 2;
    static constexpr float kRampRate = 10;
    // Engine pitch: the goal is the speed (units per second) over kSpeedPerPitch, approached at
    // kPitchRate of the gap per second.
    static constexpr float kSpeedPerPitch = 5, kPitchRate = 5;
    // A changed face shows this long before the next one (seconds).
    static constexpr float kFaceSeconds = 1;

    platform::Handle<platform::SceneObject> dizzyEffect;  // shown while an obstacle stops the car
    platform::Handle<platform::SceneObject> speedEffect;  // shown while a pick-up boosts the car
    float baseSpeed = 2;                                  // world units per second
    bool isPlayerCar = false;
    bool isBigDog = false;  // from the model
    int laneNo = 0;         // 0 top, 1 middle, 2 bottom
    platform::Handle<platform::Animator> carAnimator;
    platform::Handle<platform::AudioSource> engineSound;
    platform::Handle<platform::BoxCollider> carCollider;
    platform::RoutineHandle animationRoutine;  // the face routine now running
    std::array<platform::SpriteHandle, 4> carSprites;
    platform::Handle<platform::SpriteRenderer> thisSpriteRenderer;
    platform::Handle<platform::SceneObject> playerTransform;  // the player's car; computer cars only
    platform::Vector3 initialPos;                             // the start spot
    platform::Vector3 jumpPos;                                // the top of a jump
    bool canJump = true;                                      // false in the air and while stopped
    bool gameFinished = false;
    bool moving = false;
    bool speedUp = false;   // from touching a pick-up until its boost ends
    float currSpeed = 0;    // world units per second
    float jumpTime = 0.8f;  // seconds, up and down
    float speedMultiplier = 1;
    float minP = 1, maxP = 2.4f;                 // engine pitch bounds
    platform::RoutineHandle speedRampRoutine;    // the ramp back to baseSpeed
    platform::RoutineHandle effectTimerRoutine;  // the wait until the latest effect ends

    // Out of 100: how likely a computer car `lead` units ahead of the player (negative: behind) jumps
    // at a marker. A car further behind more surely clears the next obstacle.
    static float JumpChance(float lead);
    // The car the child drives: the last one marked as the player's, should a scene mark two; null
    // before the race is built.
    static RaceCarController* FindPlayerCar(platform::Engine& engine);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

    // The race controller starts the car at the end of its countdown.
    void RaceStart();
    void EngineSoundMobile();

  private:
    platform::Routine MoveToPositionAtStart(float timeToMove);
    platform::Routine CarJump(platform::Vector3 destination);
    platform::Routine ChangeSpriteJump();
    platform::Routine ChangeSpriteNormal();
    platform::Routine ChangeSpriteSpeed();
    // The bumped driver's face, surprised for as long as the car stands, as in the run.
    platform::Routine ChangeSpriteHit();
    platform::Routine SpeedPickedUp();
    platform::Routine ResetSpeed(float seconds);
    platform::Routine ResetSpeedRoutine();

    void TakeModel();
    void HideStartMarker();
    bool Tapped() const;
    void Jump();
    void CatchUp(float deltaTime);
    void ShowFace(int face);
    void SetTrigger(const char* trigger);
    void StartFaceRoutine(platform::Routine routine);
    void RestartEffectTimer(float seconds);
    static void Show(const platform::Handle<platform::SceneObject>& object, bool shown);

    void HitObstacle(platform::Collider& obstacle);
    void HitMud(platform::Collider& mud);
    void DecideJump();
    void CrossFinishLine();
    void PickUpSpeed(platform::SceneObject& pickup);
    void ShowHitVisual(platform::SceneObject& obstacle);
};

}  // namespace minigames::race
