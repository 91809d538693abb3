#pragma once

#include <string>
#include <vector>

#include "core/coins/banked_reward.h"
#include "minigames/run/game/run_rating.h"
#include "platform/base/math.h"
#include "platform/input/touch.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class Button;
class Input;
class ParticleSystem;
class SpriteRenderer;
class Text;
}  // namespace platform

namespace minigames::race {
class RaceCameraController;
}  // namespace minigames::race

namespace minigames::run {

class RunCarController;

enum class LaneDirection { Up, Down };

// The run's manager. On creation it scatters the road objects over the three lanes and copies the
// chosen car model under the car holder; a hand then asks for a swipe up, and the first upward swipe
// starts the car, the clock and the camera. Each later vertical swipe (or arrow key) moves the car
// one lane, and so does the gamepad's d-pad or stick; at the finish line the clock stops and the completed
// panel rates the time with stars and coins. Screen distances in pixels, world distances in units, times in
// seconds.
class RunGameplayController : public platform::Component {
  public:
    static constexpr float kHintDelaySeconds = 0.5f;
    static constexpr float kLaneChangeSeconds = 0.25f;
    static constexpr float kLaneArrival = 0.1f;  // world units
    // Road objects start at this row, leaving the start clear, and no row reaches into the stage's last
    // 40 units, so the finish line stands on open road.
    static constexpr int kFirstRow = 2;
    static constexpr int kRowsLeftEmpty = 40;  // world units
    // Each lane of a row gets an object when a draw from 0 to 99 reaches this; a row holds at most
    // one object fewer than there are lanes, so one lane is always free.
    static constexpr int kObjectDraw = 50;
    // An object's x within its row: this far before the row's distance mark, world units.
    static constexpr float kRowShiftMin = -15, kRowShiftMax = -5;
    static constexpr const char* kCoinTemplate = "Prefabs/Coins/Coin1UI";
    static constexpr float kPanelPause = 1, kStarPause = 1, kCoinGap = 0.05f;

    int stageLength = 600;
    int osbtacleDistance = 20;
    std::vector<std::string> obstacleTemplates;                  // template paths, named "obs1" to "obs4"
    std::vector<platform::Handle<platform::SceneObject>> lanes;  // 0 top, 1 middle, 2 bottom
    std::string accTemplate, deaccTemplate, boneTemplate;
    std::vector<std::string> allCarTemplates;  // entry n − 1 is car n
    platform::Handle<platform::SceneObject> carHolder;
    platform::Handle<platform::SceneObject> theHand;
    platform::Handle<race::RaceCameraController> cameraController;
    platform::Handle<platform::ParticleSystem> finishParticles;
    platform::Handle<platform::Button> backButton, menuButton, replayButton;
    // Child 0 a text with the coin total, child 1 the icon the coins fly into.
    platform::Handle<platform::SceneObject> uiCoins;
    platform::Handle<platform::SceneObject> endPanel;
    platform::Handle<platform::Text> timerText;
    platform::Handle<platform::Text> timerTextEndPanel;
    platform::Handle<platform::Text> coinsText;
    std::vector<platform::Handle<platform::SceneObject>> carsEndPanel;   // entry n − 1 is car n
    std::vector<platform::Handle<platform::SceneObject>> starsEndPanel;  // each with an "Animate" trigger
    platform::Handle<platform::ParticleSystem> uiParticles;
    platform::Handle<platform::SceneObject> mainCanvas;
    platform::Handle<platform::SceneObject> coinStartPosition;

    std::vector<std::string> allTemplates;
    platform::Touch touch;
    platform::Handle<RunCarController> carController;
    // Screen pixels with y up, so that a swipe up has a positive vertical distance.
    platform::Vector3 swipeStartPosition, swipeEndPosition, swipeDistance;
    platform::Vector3 movementDirection;
    int currentLane = 2;
    int maxObstaclesPerLane = 0;
    bool gameStarted = false;
    bool isMoving = false;
    bool swipeBegan = false;
    bool canMoveUp = true;
    bool canMoveDown = false;
    bool gameFinished = false;
    float swipeTreshold = 20;  // pixels
    float timer = 0;
    std::string minutes, seconds;
    // What the finished run earned, banked in the frame the car crossed the finish line.
    RunRating rating;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The car entered the finish line: the run ends and the completed panel follows.
    void FinishLineCrossed();
    // One coin picture flying from the panel's coin into the counter at `pos` (canvas world units).
    void BoneCollected(platform::Vector3 pos);
    // Decides on a lane change for the swipe just measured.
    void HandleSwipe();
    // The one way to ask for a lane change, for swipes, the arrow keys and any other control: true
    // when the move has begun. Ignored while a move is under way and after the finish; refused (with
    // a bump) off the road, while the car is knocked out, and downwards before the start.
    bool ChangeLane(LaneDirection direction);
    void LoadSceneOnClick(const std::string& scene);

    // The car model chosen for the run: the stored car number when it names one of the models, else 1.
    int SelectedCarNumber() const;

  private:
    void BindButtons();
    void PlaceRoadObjects();
    void PlaceCarModel();
    void ReadSwipe(const platform::Input& input);
    void ReadLaneKeys(const platform::Input& input);
    void ShowClock();
    void StartRun();
    void RefuseLaneChange();
    void SetLane(int lane);
    int LaneNearest(float y) const;
    void ShowCarInLane(int lane);
    void ShowCompletedPanel();

    platform::Routine Opening();
    platform::Routine SwitchLane();
    platform::Routine ShowEndDialog();
    platform::Routine PlayFireworks();

    core::BankedReward reward_;
    long shownWholeSeconds_ = -1;  // the clock text is rewritten only when this changes
    std::vector<platform::Handle<platform::SpriteRenderer>> carPictures_;  // re-layered on lane changes
};

}  // namespace minigames::run
