#pragma once

#include <array>
#include <string_view>

#include "platform/base/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class Animator;
class AudioSource;
class SpriteRenderer;
}  // namespace platform

namespace minigames::run {

// The run's car, on the car holder that the run controller moves between lanes: it drives along +x
// in one of three speed modes and reacts to the road objects it drives into, known by their names.
// An obstacle knocks it out and back, a speed pad doubles its speed for 3 s, a slow pad halves it
// for 3 s and a bone shields it from obstacles for 5 s. The car model copied under the holder
// (a race car model with its RaceCar) gives the driver's faces, barks and engine sound.
// Speeds in world units per second, times in seconds.
class RunCarController : public platform::Component {
  public:
    // The names the road objects are given, one per kind.
    static constexpr std::array<std::string_view, 4> kObstacleNames = {"obs1", "obs2", "obs3", "obs4"};
    static constexpr std::string_view kSpeedPadName = "acc";
    static constexpr std::string_view kSlowPadName = "deacc";
    static constexpr std::string_view kBoneName = "bone";
    static constexpr std::string_view kFinishName = "road-finish";
    static bool IsObstacleName(std::string_view name);

    static constexpr float kFastFactor = 2;
    static constexpr float kSlowFactor = 0.5f;
    // A speed pad's boost shows a face for each of its three seconds.
    static constexpr float kBoostFaceSeconds = 1;
    static constexpr float kSlowSeconds = 3;
    static constexpr float kShieldSeconds = 5;
    // The knock-back: up at once, a short pause, a glide to just past the obstacle, then dizziness.
    static constexpr float kKnockBackLift = 0.3f;  // world units
    static constexpr float kKnockBackPause = 0.1f;
    static constexpr float kKnockBackPast = 2;  // world units past the obstacle's centre
    static constexpr float kKnockBackGlideSeconds = 1;
    static constexpr float kKnockBackArrival = 0.01f;  // world units
    static constexpr float kDizzySeconds = 3;
    static constexpr float kDizzyFaceSeconds = 3;
    // The engine's pitch aims at the speed over this, and closes this share of the gap per second.
    static constexpr float kSpeedPerPitch = 5;
    static constexpr float kPitchRate = 5;

    platform::Handle<platform::SceneObject> dizzyEffect;
    platform::Handle<platform::SceneObject> shieldEffect;
    platform::Handle<platform::SceneObject> speedEffect;
    float baseSpeed = 2;
    platform::Handle<platform::Animator> carAnimator;
    platform::Handle<platform::AudioSource> engineSound;
    platform::RoutineHandle animRoutine;    // the running speed-pad or slow-pad routine
    platform::RoutineHandle shieldRoutine;  // the running shield timer
    // Faces by the RaceCar's indices: 0 and 2 the boost's, 1 knocked out, 3 normal.
    std::array<platform::SpriteHandle, 4> carSprites;
    platform::Handle<platform::SpriteRenderer> thisSpriteRenderer;
    bool isBigDog = false;
    bool movingNormal = false;
    bool movingSlow = false;
    bool movingFast = false;
    bool disabled = false;  // knocked out: the run controller changes no lanes meanwhile
    bool shielded = false;
    float currSpeed = 0;
    float minP = 1;
    float maxP = 2.4f;
    // Where the latest knock-back glides to: past the obstacle, at the obstacle's height.
    platform::Vector3 knockBackTarget;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;

    // The first upward swipe: the car drives off at normal speed.
    void RunStart();
    void EngineSoundMobile();
    bool CanSwitchLanes() const { return !disabled; }
    // The speed the mode flags choose, the first one set in the order normal, slow, fast.
    float ModeSpeed() const;

  private:
    void HitObstacle(platform::SceneObject& obstacle);
    void TakeSpeedPad(platform::SceneObject& pad);
    void TakeSlowPad(platform::SceneObject& pad);
    void TakeBone(platform::SceneObject& bone);
    void CrossFinish();
    void SetModes(bool normal, bool slow, bool fast);
    void ShowFace(int face);
    void Bark();
    void Trigger(std::string_view trigger);

    platform::Routine ObstacleHit(platform::Vector3 destination);
    platform::Routine ChangeSpriteHit();
    platform::Routine CarAccelerate();
    platform::Routine CarSlowDown();
    platform::Routine ShieldPickedUp();
};

}  // namespace minigames::run
