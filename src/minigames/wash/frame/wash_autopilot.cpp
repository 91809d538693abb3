/*
 * Plays the wash by steering the tools' drag points instead of a pointer. After a scene load,
 * BeginFrame looks for a wash; the first one found gets a WashAutopilot that writes into a record
 * owned by the system, and a later one only has its car noted there. On each frame the component
 * refreshes the record, takes hold of the current step's tool, and moves it a bounded distance
 * towards the next target. When that tool has no work left it is released, which lets the wash go
 * on.
 */
#include "minigames/wash/frame/wash_autopilot.h"

#include <cmath>
#include <cstdio>

#include "core/settings/keys.h"
#include "minigames/wash/frame/tool_controller.h"
#include "minigames/wash/frame/washing_controller.h"
#include "minigames/wash/frame/washing_state.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"

namespace minigames::wash {

namespace {

int StoredCoins(platform::Engine& engine) {
    return engine.Get<platform::SettingsStore>().GetInt(core::keys::CoinCount, core::defaults::CoinCount);
}

// The stored value is an index from 0 and the record counts from 1, so a stored 3 is reported as
// car 4.
int CarNumberOnStand(platform::Engine& engine) {
    return engine.Get<platform::SettingsStore>().GetInt(core::keys::LastCarSpawned,
                                                        core::defaults::LastCarSpawned) +
           1;
}

// The first target still waiting in a list, in world units.
bool FirstOf(const std::vector<platform::Handle<platform::SceneObject>>& list, platform::Vector2& at) {
    for (const auto& target : list) {
        if (!target) continue;
        at = target->transform().position().xy();
        return true;
    }
    // With nothing left, `at` is untouched, so the value the caller put there beforehand stands.
    return false;
}

// From the tool's middle to its contact area: the spray's, for the tools that spray.
platform::Vector2 ContactOffset(const ToolController& tool) {
    const platform::Transform& t = tool.transform();
    // Only the first child is considered, and only if it has a box collider; any other tool is
    // aimed by its middle.
    if (t.childCount() == 0 || !t.GetChild(0)->gameObject().GetComponent<platform::BoxCollider>()) return {};
    return (t.GetChild(0)->position() - t.position()).xy();
}

}  // namespace

std::string WashAutopilotRecord::Summary() const {
    char line[160];
    if (washed) {
        std::snprintf(line, sizeof line,
                      "autopilot: WashingScene washed car %d in %d of %d steps with %d coins", car,
                      stepsFinished, kStepCount, coins);
    } else {
        std::snprintf(line, sizeof line, "autopilot: WashingScene car %d: %d of %d steps with %d coins", car,
                      stepsFinished, kStepCount, coins);
    }
    std::string summary = line;
    // Car numbers begin at 1, so 0 can mean that no further visit has come.
    if (nextCar > 0) summary += "; next came car " + std::to_string(nextCar);
    return summary;
}

void WashAutopilot::Start() {
    wash_ = engine().FindObjectOfType<WashingController>();
    // The baseline for the coins of this wash: with 120 stored now and 155 later, the record shows
    // 35.
    coinsAtStart_ = StoredCoins(engine());
    if (record) record->car = CarNumberOnStand(engine());
}

platform::Vector2 WashAutopilot::NextAim(const WashingController& wash) const {
    platform::Vector2 aim = held_ ? held_->dragPoint() : platform::Vector2{};
    switch (wash.currentState) {
        case Blow:
            FirstOf(wash.leavesColliders, aim);
            break;
        case Water:
            FirstOf(wash.dirtColliders, aim);
            break;
        case Shampoo:
        case Sponge:
        case Shower:
            FirstOf(wash.bubblesSpawnPoints, aim);
            break;
        default:  // Towel, Comb: strokes to and fro across the body
            if (wash.body) {
                // Half a stroke per second makes a full swing last 2 s: after 0.5 s the sine is 1
                // and the aim is 1.8 units to the side of the body's middle.
                const float swing = std::sin(strokeTime_ * 2 * platform::kPi * kStrokesPerSecond);
                aim = wash.body->transform().position().xy() +
                      platform::Vector2{swing * kStrokeHalfWidth, 0.3f};
            }
            break;
    }
    return aim;
}

void WashAutopilot::Update() {
    WashingController* wash = wash_.get();
    if (!wash || !record) return;
    // The record is brought up to date before any early return below, so it also follows the coins
    // and steps while no tool can be held.
    record->stepsFinished = wash->stepsFinished();
    record->coins = StoredCoins(engine()) - coinsAtStart_;
    record->washed = wash->currentState > Comb;

    ToolController* tool = wash->ToolOf(wash->currentState);
    const bool workToDo = tool && tool->gameObject().activeInHierarchy() && tool->toolActive;
    if (!workToDo) {
        if (auto* letGo = held_.get()) letGo->Release();
        held_.Reset();
        return;
    }
    if (held_.get() != tool) {
        tool->Grab();
        held_ = tool;
        strokeTime_ = 0;
    }
    const float dt = engine().time().deltaTime();
    strokeTime_ += dt;
    // The drag point moves the tool's middle, so the offset is taken off: for a target at x = 1
    // and a spray at -2 from the middle, the goal is x = 3.
    const platform::Vector2 goal = NextAim(*wash) - ContactOffset(*tool);
    const platform::Vector2 from = tool->dragPoint();
    const platform::Vector2 way = goal - from;
    const float step = kDragSpeed * dt;
    // At 60 frames per second a step is 12 / 60 = 0.2 units. A goal within that distance is taken
    // exactly, which prevents overshooting and also keeps a zero length out of the division.
    tool->DragTo(way.Length() <= step ? goal : from + way * (step / way.Length()));
}

void WashAutopilots::BeginFrame(platform::Engine& engine) {
    if (!sceneLoaded_) return;
    // Cleared at once, so the scene is searched a single time per load, whether or not it holds a
    // wash.
    sceneLoaded_ = false;
    if (!engine.FindObjectOfType<WashingController>()) return;
    if (record_) {
        if (record_->nextCar == 0) record_->nextCar = CarNumberOnStand(engine);
        return;
    }
    record_ = std::make_unique<WashAutopilotRecord>();
    engine.CreateObject("WashAutopilot").AddComponent<WashAutopilot>().record = record_.get();
}

std::string WashAutopilots::Report() const {
    return record_ ? record_->Summary() + "\n" : std::string();
}

WashAutopilots& AddWashAutopilot(platform::Engine& engine) {
    return engine.AddSystem<WashAutopilots>();
}

}  // namespace minigames::wash
