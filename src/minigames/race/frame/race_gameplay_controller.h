#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/coins/banked_reward.h"
#include "platform/base/math.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class Button;
class Canvas;
class ParticleSystem;
class Text;
}  // namespace platform

namespace minigames::race {

class RaceCameraController;
class RaceCarController;

// The race scene's manager. On creation it puts the player's chosen car model and two other models
// into the three cars, dresses every lane's obstacles at random and spreads the speed pick-ups. From
// the first frame it counts down and starts the cars and the camera; it records the order in which
// the cars cross the finish line; the moment the player's car crosses it banks the place's reward
// and starts the podium panel with the place, the reward and its coin flights, and fireworks for a win.
class RaceGameplayController : public platform::Component {
  public:
    // Places pay 90, 50 and 20 coins, with 15, 10 and 5 coin flights leaving 0.05 s apart.
    static constexpr int kRewards[3] = {90, 50, 20};
    static constexpr int kCoinFlights[3] = {15, 10, 5};
    static constexpr float kFlightGapSeconds = 0.05f;
    // The obstacles' random shift along x, either way (world units), and the pick-ups' spacing.
    static constexpr float kObstacleShift = 6;
    static constexpr float kPickupSpacing = 80;
    // Mud's splash draws over the car that drove in.
    static constexpr int kMudSplashOrder = 50;
    static constexpr int kMudKind = 1;
    // The lanes' layers and sorting layers, top lane first.
    static constexpr std::string_view kLaneLayers[3] = {"TopLane", "MiddleLane", "BottomLane"};
    static constexpr int kPlayerLane = 2;
    static constexpr std::string_view kCoinTemplate = "Prefabs/Coins/Coin1UI";

    platform::Handle<platform::SceneObject> countdownText;
    std::vector<platform::SpriteHandle> obstacleSprites;         // by kind: 0 and 2 stop a car, 1 is mud
    std::vector<platform::SpriteHandle> obstacleHitSprites;      // the hit visual of each kind
    std::vector<platform::Handle<platform::SceneObject>> lanes;  // 0 top to 2 bottom; children are obstacles
    platform::Handle<platform::SceneObject> speedPickupsHolder;
    std::vector<std::string> carTemplates;                      // template paths; entry n − 1 is car n
    std::vector<platform::Handle<RaceCarController>> raceCars;  // by lane; the player's is index 2
    platform::Handle<RaceCameraController> cameraController;
    platform::Handle<platform::ParticleSystem> finishParticles;
    std::vector<platform::Handle<platform::SceneObject>>
        finishNumbersHolders;  // by lane; child k is place k + 1
    platform::Handle<platform::Canvas> mainCanvas;
    platform::Handle<platform::Button> backButton, menuButton, replayButton;
    platform::Handle<platform::SceneObject> uiCoins;  // child 0 the total, child 1 the icon coins fly to
    platform::Handle<platform::SceneObject> endPanel;
    platform::Handle<platform::Text> coinsText;
    std::vector<platform::Handle<platform::SceneObject>> carsEndPanel;    // entry n − 1 is car n
    std::vector<platform::Handle<platform::SceneObject>> placesEndPanel;  // entry p − 1 is place p
    platform::Handle<platform::SceneObject> coinStartPosition;
    int finishCrossed = 0;
    int playerPlace = 1;
    // The reward of the child's place, banked in the frame the car crosses the line; 0 before.
    int coinsWon = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void FinishLineCrossed(RaceCarController& raceCar);
    // One coin picture flying from coinStartPosition to the world position `pos`.
    void BoneCollected(platform::Vector3 pos);
    void SetLayersRuntime(platform::SceneObject& obj, std::string_view layerName);
    void LoadSceneOnClick(const std::string& scene);

    // The selected car number, 1 when none is stored or the stored one names no car.
    int SelectedCar() const;

  private:
    platform::Routine Countdown();
    platform::Routine FirstPlace();
    platform::Routine PlayFireworks();
    platform::Routine ShowEndDialog();
    // The moment the podium panel appears, with the player's car on it.
    void ShowEndPanel();
    // Stores the place's reward at once: the podium and its coin flights only show what is kept.
    void BankReward();

    void BindButtons();
    void CopyCarModels();
    void DressObstacles();
    void SpreadSpeedPickups();
    void ShowPlaceNumber(int lane, int place);
    void ShowButtons(bool shown);
    static void Show(const platform::Handle<platform::SceneObject>& object, bool shown);

    core::BankedReward reward_;
};

}  // namespace minigames::race
