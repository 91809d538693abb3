/*
 * Plays races without a player and keeps a record of each. A scene load raises a flag; the next
 * frame clears it and, if the scene holds a race, adds a component that taps for the player's car.
 * That component writes into a record owned by the system, so the results outlast the scene and
 * can be reported.
 */
#include "minigames/race/frame/race_autopilot.h"

#include <cstdio>

#include "minigames/race/frame/race_car_controller.h"
#include "minigames/race/frame/race_gameplay_controller.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace minigames::race {

std::string RaceAutopilotRecord::Summary() const {
    char line[256];
    if (!finished) {
        std::snprintf(line, sizeof line, "autopilot: %s did not finish (car at x %.1f)", scene.c_str(), carX);
    } else {
        std::snprintf(line, sizeof line, "autopilot: %s finished in place %d with %d coins", scene.c_str(),
                      place, coins);
    }
    return line;
}

void RaceAutopilot::Start() {
    race_ = engine().FindObjectOfType<RaceGameplayController>();
    car_ = RaceCarController::FindPlayerCar(engine());
}

void RaceAutopilot::Update() {
    auto* input = engine().TryGet<platform::Input>();
    RaceCarController* car = car_.get();
    if (!input || !car) return;
    // A tap is a press and, a frame later, its release, in the lower middle of the screen.
    const platform::Vector2 point{input->screenWidth() * 0.5f, input->screenHeight() * 0.75f};
    if (fingerDown_) {
        input->InjectTouch(0, platform::TouchPhase::Ended, point);
        fingerDown_ = false;
    } else if (car->moving && car->canJump && !car->speedUp && !car->gameFinished) {
        // Scaling by frame time keeps the tap rate independent of the frame rate: at 60 frames per
        // second the chance is 0.0167 / 1.2, about 0.014, or one tap in 72 frames.
        const float chance = engine().time().deltaTime() / kMeanSecondsBetweenTaps;
        if (engine().random().Range(0.0f, 1.0f) < chance) {
            input->InjectTouch(0, platform::TouchPhase::Began, point);
            fingerDown_ = true;
        }
    }
    if (!record) return;
    record->carX = car->transform().position().x;
    // The place is read once, in the first frame that shows the finish, so playerPlace must be
    // settled by then.
    if (car->gameFinished && !record->finished && race_) {
        record->finished = true;
        record->place = race_->playerPlace;
    }
    if (race_) record->coins = race_->coinsWon;
}

void RaceAutopilots::BeginFrame(platform::Engine& engine) {
    if (!sceneLoaded_) return;
    sceneLoaded_ = false;
    if (!engine.FindObjectOfType<RaceGameplayController>()) return;
    // The component keeps a pointer to this record. A deque's emplace_back leaves references to
    // older elements valid, where a vector could move them.
    RaceAutopilotRecord& record = records_.emplace_back();
    record.scene = engine.sceneName();
    engine.CreateObject("RaceAutopilot").AddComponent<RaceAutopilot>().record = &record;
}

std::string RaceAutopilots::Report() const {
    std::string report;
    for (const RaceAutopilotRecord& record : records_) report += record.Summary() + "\n";
    return report;
}

RaceAutopilots& AddRaceAutopilot(platform::Engine& engine) {
    return engine.AddSystem<RaceAutopilots>();
}

}  // namespace minigames::race
