#pragma once

#include <deque>
#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/system.h"

namespace minigames::run {

class RunCarController;
class RunGameplayController;

// How one autopiloted run went.
struct RunAutopilotRecord {
    std::string scene;
    bool finished = false;
    float seconds = 0;  // the run's own clock at the finish
    bool completedPanelShown = false;
    int stars = 0;
    int coins = 0;  // how much the stored balance grew, read once the panel is complete
    int coinsAtStart = 0;
    float carX = 0;  // where the car was last seen

    // "autopilot: RunScene finished in 63.4 s with 3 stars and 90 coins", or "... did not finish (car at
    // x 88.2)".
    std::string Summary() const;
};

// Plays the run without a player, for headless runs: swipes through the real input, up at the start,
// then away from the obstacle or slow pad ahead, into the lane whose road stays clear the longest.
class RunAutopilot : public platform::Component {
  public:
    // Seconds of road ahead at the car's speed that the autopilot looks at before it changes lanes,
    // and the units it keeps clear of a trigger's edge on either side.
    static constexpr float kLookAheadSeconds = 1.1f;
    static constexpr float kClearance = 0.6f;
    // The half-widths of the car's and a road object's trigger boxes (world units).
    static constexpr float kCarHalfWidth = 1.3f, kObjectHalfWidth = 0.4f;
    static constexpr float kSwipeShare = 0.1f;  // of the screen's height

    RunAutopilotRecord* record = nullptr;  // kept by the RunAutopilots system, which outlives the scene

    void Start() override;
    void Update() override;

  private:
    void Record();
    void Decide();
    // The free road ahead in `lane`, from the car's front to the nearest thing to avoid (units); 0 when
    // one overlaps the stretch the car passes while changing into that lane.
    float FreeRoad(int lane, float carX, float speed, bool changingInto) const;
    void BeginSwipe(bool up);
    void ContinueSwipe();

    platform::Handle<RunGameplayController> run_;
    platform::Handle<RunCarController> car_;
    int swipeStage_ = 0;  // frames into the swipe under way; 0 when none is
    bool swipeUp_ = true;
    platform::Vector2 swipeFrom_;
};

// Puts a RunAutopilot into every run that starts and keeps every run's record.
class RunAutopilots final : public platform::System {
  public:
    void OnSceneLoading(platform::Engine&) override { sceneLoaded_ = true; }
    void BeginFrame(platform::Engine& engine) override;

    const std::deque<RunAutopilotRecord>& records() const { return records_; }
    // One line per run, each ending in a newline; empty when no run was played.
    std::string Report() const;

  private:
    std::deque<RunAutopilotRecord> records_;
    bool sceneLoaded_ = false;
};

// Adds the RunAutopilots system; call before the first scene loads.
RunAutopilots& AddRunAutopilot(platform::Engine& engine);

}  // namespace minigames::run
