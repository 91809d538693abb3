/*
 * Drives levels unattended and records how each one went. After a scene load, Autopilots adds one
 * Autopilot object if the scene has a LevelEnd; that component holds the gas and jumps in
 * FixedUpdate, and follows the finish in Update. Its results go into a record owned by the system,
 * so Report can still read them once the scene is gone.
 */
#include "levels/frame/autopilot.h"

#include <cmath>
#include <cstdio>

#include "levels/car/car_controller_new.h"
#include "levels/collect/bone_manager.h"
#include "levels/frame/level_end.h"
#include "levels/frame/level_names.h"
#include "levels/frame/pause_button.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/ui/selectable.h"

namespace levels {

std::string AutopilotRecord::Summary() const {
    // A line too long for the buffer is cut at 255 characters; the ride suffix is joined as a
    // string, outside that limit.
    char line[256];
    if (finished) {
        std::snprintf(line, sizeof line, "autopilot: %s finished in %.1f s with %d coins", scene.c_str(),
                      seconds, coins);
        if (!rideCar.empty()) return line + (" on a ride in the " + rideCar);
    } else {
        std::snprintf(line, sizeof line, "autopilot: %s did not finish (car at x %.1f)", scene.c_str(), carX);
    }
    return line;
}

void Autopilot::Start() {
    car_ = engine().FindObjectOfType<CarControllerNew>();
    levelEnd_ = engine().FindObjectOfType<LevelEnd>();
    startTime_ = engine().time().time();
    if (record && car_ && OnSpinWheelRide(engine())) record->rideCar = car_->gameObject().name();
}

void Autopilot::FixedUpdate() {
    // LevelEnd disables the controller at the finish, which also makes the autopilot let go of the
    // gas.
    if (!car_ || !car_->enabled()) return;
    car_->Acceleration();
    const platform::RigidBody* body = car_->thisRigidBody.get();
    if (!body) return;
    const float speed = body->velocity().x;
    const float dt = engine().time().deltaTime();
    // One step at normal speed resets the count, so only an unbroken second is a stall. Rolling
    // backwards is a negative speed and counts as slow.
    slowFor_ = speed < kStallSpeed ? slowFor_ + dt : 0;
    const bool stalled = slowFor_ >= kStallSeconds;
    // Needs no waiting time: 30 degrees at 1.2 units per second jumps at once, though that speed
    // is no stall.
    const bool steepClimb = car_->rotation > kSteepClimbDegrees && speed < kSlowClimbSpeed;
    if ((stalled || steepClimb) && car_->canJump && !car_->jumpLock) {
        car_->CarJump();
        slowFor_ = 0;
    }
}

void Autopilot::Update() {
    if (!record) return;
    if (car_) record->carX = car_->transform().position().x;
    if (!levelEnd_ || !levelEnd_->finished) return;
    // Update keeps running after the finish, so flags in the record let each stage happen once:
    // the time at the line, the coins when the panel shows.
    if (!record->finished) {
        record->finished = true;
        record->seconds = engine().time().time() - startTime_;
    }
    if (!record->completedPanelShown && levelEnd_->panelCompleted &&
        levelEnd_->panelCompleted->activeInHierarchy()) {
        record->completedPanelShown = true;
        const auto* bones = engine().FindObjectOfType<BoneManager>();
        record->coins = bones ? bones->coinsCollected : 0;
        panelShownAt_ = engine().time().time();
    }
    if (record->completedPanelShown && !record->rideCar.empty() && !leftRide_ &&
        engine().time().time() - panelShownAt_ >= kLeaveRideAfterSeconds) {
        LeaveRide();
    }
}

void Autopilot::LeaveRide() {
    // Set before the lookup, so a missing button is not searched for again every frame.
    leftRide_ = true;
    const auto* pause = engine().FindObjectOfType<PauseButton>();
    if (platform::Button* menu = pause ? ButtonOf(pause->completedMenu) : nullptr) menu->onClick.Invoke();
}

void Autopilots::BeginFrame(platform::Engine& engine) {
    if (!sceneLoaded_) return;
    // Cleared before the level check, so a scene without a LevelEnd is examined once and not on
    // every frame.
    sceneLoaded_ = false;
    if (!engine.FindObjectOfType<LevelEnd>()) return;
    AutopilotRecord& record = records_.emplace_back();
    record.scene = engine.sceneName();
    engine.CreateObject("Autopilot").AddComponent<Autopilot>().record = &record;
}

std::string Autopilots::Report() const {
    std::string report;
    for (const AutopilotRecord& record : records_) report += record.Summary() + "\n";
    return report;
}

Autopilots& AddAutopilot(platform::Engine& engine) {
    return engine.AddSystem<Autopilots>();
}

}  // namespace levels
