#pragma once

#include <string>
#include <vector>

#include "core/coins/banked_reward.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Button;
class Collider;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace platform

namespace minigames::wash {

class CarHolderWashing;
class ToolController;

// Runs one visit of the car wash: copies a car onto the stand (never the previous visit's), scatters
// the leaves and dirt spots over it, shows each step's tool in turn, measures the step's progress on
// the bar, banks five coins the moment a step is done and flies them into the counter between steps,
// and after the seventh step plays the finale and loads the scene again for the next car. The tools
// only report contacts (ToolHit, ToolExited) and ask to move on (NextState).
class WashingController : public platform::Component {
  public:
    // A full bar: 480 reference units, five units of work of 96 in the leaf and dirt steps.
    static constexpr float kFullBarWidth = 480;
    static constexpr float kBarUnitWidth = 96;
    static constexpr int kBarUnits = 5;
    static constexpr int kCoinsPerStep = 5;
    static constexpr int kStrokesPerStep = 5;
    // A dirt spot loses this much alpha per water hit and is gone below kDirtGoneAlpha: seven hits.
    static constexpr float kWaterAlphaPerHit = 0.125f;
    static constexpr float kDirtGoneAlpha = 0.2f;

    // --- set by the scene
    int startingState = 0;
    std::vector<std::string> carHolders;  // template paths of the washable cars
    platform::Handle<platform::SceneObject> dryer, waterBottle, shampooBottle, sponge, shower, towel, comb;
    std::vector<platform::Handle<platform::SceneObject>> leaves;
    std::vector<platform::Handle<platform::SceneObject>> dirt;
    std::vector<platform::SpriteHandle> bubbleSprites;
    std::vector<platform::SpriteHandle> foamSprites;
    platform::Handle<platform::Button> backButton;
    platform::Handle<platform::RectTransform> progressImage;
    platform::Handle<platform::SceneObject> coinCollector;
    platform::Handle<platform::ParticleSystem> finishParticles;
    platform::Handle<platform::SpriteRenderer> backgroundRenderer;

    // --- set by the component
    platform::Handle<platform::SceneObject> mainCanvas;
    platform::Handle<platform::SceneObject> carHolder;
    platform::Handle<platform::SceneObject> dirtTex;
    platform::Handle<platform::SceneObject> body;
    std::vector<platform::Handle<platform::SceneObject>> spawnPoints;
    platform::Handle<platform::SceneObject> bubblesParent;
    platform::Handle<platform::ParticleSystem> fireworks;
    std::vector<platform::Handle<platform::SceneObject>> leavesColliders;
    std::vector<platform::Handle<platform::SceneObject>> dirtColliders;
    std::vector<platform::Handle<platform::SceneObject>> bubblesSpawnPoints;
    platform::Handle<platform::Text> coinText;
    platform::Handle<platform::SceneObject> coinTweenPos;
    int currentState = 0;
    int towelStateProgress = 0;
    int combStateProgress = 0;
    platform::RoutineHandle progressRoutine;
    int progressValue = 0;
    float percentageComplete = 0;

    // One unit of the current step's work on the collider the held tool touched, or an automatic
    // hit (null).
    void ToolHit(platform::Collider* other);
    void ToolExited(platform::Collider* other);
    // The finished step's tool was let go of: pay the step and go on.
    void NextState();
    void LoadSceneOnClick(const std::string& scene);
    // A flying coin arrived at the counter, which counts it (it was banked with its step).
    void UpdateCoins(platform::SceneObject& coinUI);

    // The tool of a step, or null.
    ToolController* ToolOf(int state) const;
    CarHolderWashing* carHolderWashing() const;
    // The bar's width in reference units.
    float progressWidth() const;
    // Whether the current step is done and waiting for its tool to be let go of.
    bool stepComplete() const { return stepComplete_; }
    // Steps paid for in this visit.
    int stepsFinished() const { return stepsFinished_; }

    void Awake() override;
    void Update() override;

  private:
    void ShowBackground();
    bool PlaceCar();
    void HideAllTools();
    void PrepareSpawns();
    void ResetProgress();
    void SetProgressWidth(float width);
    // The step is done: its coins are banked, its tool's colliders and grip go off (the nozzle's
    // collider too when asked) and it stops being active, so that letting go of it moves the wash on.
    void CompleteStep(ToolController* tool, bool withChildCollider);
    void ArmStep(int state);
    void TreatFoamSpot(platform::SceneObject& spot);
    void WaterDirtSpot(platform::SceneObject& spot);
    void BlowLeaf(platform::SceneObject& leaf);
    // Plays the effect of the body's child (-1: the body's own), not its children's.
    void PlayBodyEffect(int child);
    void StartBar(int progressInt);
    void StartBarWithPercentage(float percentage);
    void PlayFinishOnce();
    // Leaves the visit for the next car: the wash's natural break.
    void StartNextVisit();

    platform::Routine PrepareState(int state);
    platform::Routine CheckProgress(int otherProgressInt);
    platform::Routine AnimateProgress(int progressInt);
    platform::Routine AnimateProgressWithPercentage(float percentage);
    platform::Routine RemoveFoam(platform::Handle<platform::SceneObject> foamObject);
    platform::Routine NextStateRoutine();
    platform::Routine AllStatesFinished();

    bool stepComplete_ = false;
    // The current step's targets are set out and its tool shown: progress checks judge only then, so
    // a check left over from a finished step cannot judge the next one before it has begun.
    bool stepArmed_ = false;
    bool finishPlayed_ = false;
    int stepsFinished_ = 0;
    core::BankedReward reward_;
};

}  // namespace minigames::wash
