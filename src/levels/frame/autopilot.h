#pragma once

#include <deque>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/system.h"

namespace levels {

class CarControllerNew;
class LevelEnd;
class BoneManager;

// How one autopiloted level went.
struct AutopilotRecord {
    std::string scene;
    bool finished = false;
    double seconds = 0;  // from the level's first frame to the finish, scaled time
    int coins = 0;       // coins collected, counted when the completed panel shows
    float carX = 0;      // where the car was last seen
    bool completedPanelShown = false;
    std::string rideCar;  // the prize car of a spin-wheel ride; empty on a normal level

    // "autopilot: KidsRoomLevel1 finished in 31.4 s with 23 coins", or "... did not finish (car at x 88.2)";
    // a spin-wheel ride adds "on a ride in the Tractor".
    std::string Summary() const;
};

// Drives a level without a player, for headless runs: holds the gas, jumps when the car stalls or is
// about to stall on a steep climb, and lets the finish and its celebration play out on their own. A
// spin-wheel ride ends where a child's would, through the completed panel's only button.
class Autopilot : public platform::Component {
  public:
    // A stall: slower than this (units per second) for this long while the gas is held.
    static constexpr float kStallSpeed = 0.5f;
    static constexpr float kStallSeconds = 1;
    // About to stall: climbing nose up by more than this many degrees while slower than kSlowClimbSpeed.
    static constexpr float kSteepClimbDegrees = 28;
    static constexpr float kSlowClimbSpeed = 1.5f;
    // How long the completed panel of a ride shows before its menu button is pressed.
    static constexpr double kLeaveRideAfterSeconds = 1;

    AutopilotRecord* record = nullptr;  // kept by the Autopilots system, which outlives the scene

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

  private:
    platform::Handle<CarControllerNew> car_;
    platform::Handle<LevelEnd> levelEnd_;
    double startTime_ = 0;
    float slowFor_ = 0;
    double panelShownAt_ = 0;
    bool leftRide_ = false;

    void LeaveRide();
};

// Puts an Autopilot into every driving level that starts, and keeps every level's record.
class Autopilots final : public platform::System {
  public:
    void OnSceneLoading(platform::Engine&) override { sceneLoaded_ = true; }
    void BeginFrame(platform::Engine& engine) override;

    // Records stay where they are while more are added (each autopilot keeps a pointer to its own).
    const std::deque<AutopilotRecord>& records() const { return records_; }
    // One line per level driven, each ending in a newline; empty when none was.
    std::string Report() const;

  private:
    std::deque<AutopilotRecord> records_;
    bool sceneLoaded_ = false;
};

// Adds the Autopilots system; call before the first scene loads. The executable prints
// engine.Get<levels::Autopilots>().Report() when it exits.
Autopilots& AddAutopilot(platform::Engine& engine);

}  // namespace levels
