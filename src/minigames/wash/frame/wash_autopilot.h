#pragma once

#include <memory>
#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/system.h"

namespace minigames::wash {

class ToolController;
class WashingController;

// How the autopiloted wash went.
struct WashAutopilotRecord {
    int car = 0;            // the washed car's number, 1 to 10
    int stepsFinished = 0;  // steps paid for
    int coins = 0;          // coins banked
    bool washed = false;    // the finale began
    int nextCar = 0;        // the next visit's car, once it came; 0 before

    // "autopilot: WashingScene washed car 4 in 7 of 7 steps with 35 coins; next came car 9", or
    // "autopilot: WashingScene car 4: 3 of 7 steps with 15 coins".
    std::string Summary() const;
};

// Washes the car without a player, for headless runs: holds each step's tool as soon as it shows,
// drags it from target to target (the leaves, the dirt spots, the foam spots, strokes over the body)
// and lets go once the step is complete. It holds the tools the way a gamepad would, through their
// drag point.
class WashAutopilot : public platform::Component {
  public:
    // How fast the held tool moves towards its next target (world units per second), and how wide
    // and how often the towel and the comb stroke across the body.
    static constexpr float kDragSpeed = 12;
    static constexpr float kStrokeHalfWidth = 1.8f;
    static constexpr float kStrokesPerSecond = 0.5f;

    WashAutopilotRecord* record = nullptr;  // kept by the WashAutopilots system, which outlives the scene

    void Start() override;
    void Update() override;

  private:
    // Where the held tool's contact area should go next (world units).
    platform::Vector2 NextAim(const WashingController& wash) const;

    platform::Handle<WashingController> wash_;
    platform::Handle<ToolController> held_;
    int coinsAtStart_ = 0;
    float strokeTime_ = 0;
};

// Puts a WashAutopilot into the first car wash that starts, so that a bounded run washes exactly one
// car, and notes the car of the visit that follows it.
class WashAutopilots final : public platform::System {
  public:
    void OnSceneLoading(platform::Engine&) override { sceneLoaded_ = true; }
    void BeginFrame(platform::Engine& engine) override;

    const WashAutopilotRecord* record() const { return record_.get(); }
    // One line, ending in a newline, when a wash was played; empty otherwise.
    std::string Report() const;

  private:
    std::unique_ptr<WashAutopilotRecord> record_;
    bool sceneLoaded_ = false;
};

// Adds the WashAutopilots system; call before the first scene loads.
WashAutopilots& AddWashAutopilot(platform::Engine& engine);

}  // namespace minigames::wash
