#pragma once

#include <deque>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/system.h"

namespace minigames::race {

class RaceCarController;
class RaceGameplayController;

// How one autopiloted race went.
struct RaceAutopilotRecord {
    std::string scene;
    bool finished = false;  // the player's car crossed the line
    int place = 0;
    int coins = 0;  // what the finish banked
    float carX = 0;

    // "autopilot: RaceScene finished in place 2 with 50 coins", or "... did not finish (car at x 88.2)".
    std::string Summary() const;
};

// Plays a race without a player, for headless runs: taps at random moments whenever the player's car
// could jump, and lets the podium play out on its own.
class RaceAutopilot : public platform::Component {
  public:
    // On average one tap this many seconds apart while a jump is possible.
    static constexpr float kMeanSecondsBetweenTaps = 1.2f;

    RaceAutopilotRecord* record = nullptr;  // kept by the RaceAutopilots system, which outlives the scene

    void Start() override;
    void Update() override;

  private:
    platform::Handle<RaceCarController> car_;
    platform::Handle<RaceGameplayController> race_;
    bool fingerDown_ = false;
};

// Puts a RaceAutopilot into every race that starts, and keeps every race's record.
class RaceAutopilots final : public platform::System {
  public:
    void OnSceneLoading(platform::Engine&) override { sceneLoaded_ = true; }
    void BeginFrame(platform::Engine& engine) override;

    const std::deque<RaceAutopilotRecord>& records() const { return records_; }
    // One line per race played, each ending in a newline; empty when none was.
    std::string Report() const;

  private:
    std::deque<RaceAutopilotRecord> records_;
    bool sceneLoaded_ = false;
};

// Adds the RaceAutopilots system; call before the first scene loads.
RaceAutopilots& AddRaceAutopilot(platform::Engine& engine);

}  // namespace minigames::race
