/*
 * Plays runs by itself and keeps a record of each one for a report. A scene load raises a flag in
 * the system, and the next frame's start puts a RunAutopilot into the scene if it holds a run,
 * handing it a record that the system owns. Each frame the component updates that record, then
 * either carries on the swipe under way or decides whether a new one is needed. A swipe takes
 * three frames, one touch phase each, so no decision is made until the finger is lifted.
 */
#include "minigames/run/game/run_autopilot.h"

#include <algorithm>
#include <cstdio>

#include "core/settings/keys.h"
#include "minigames/run/game/run_car_controller.h"
#include "minigames/run/game/run_gameplay_controller.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/selectable.h"

namespace minigames::run {

namespace {

constexpr float kOpenRoad = 1e6f;  // no object ahead at all
// Where the autopilot's finger lands: on the road, right of the car, clear of every button.
constexpr platform::Vector2 kSwipeFrom{0.6f, 0.6f};  // shares of the screen, from the top-left

int StoredCoins(platform::Engine& engine) {
    return engine.Get<platform::SettingsStore>().GetInt(core::keys::CoinCount, core::defaults::CoinCount);
}

}  // namespace

// The panel is tested first because it is the fullest outcome: Record() sets completedPanelShown
// only once finished is set, so the middle case means a run seen between the two.
std::string RunAutopilotRecord::Summary() const {
    char line[256];
    if (completedPanelShown) {
        std::snprintf(line, sizeof line, "autopilot: %s finished in %.1f s with %d stars and %d coins",
                      scene.c_str(), seconds, stars, coins);
    } else if (finished) {
        std::snprintf(line, sizeof line,
                      "autopilot: %s finished in %.1f s, the completed panel still to come", scene.c_str(),
                      seconds);
    } else {
        std::snprintf(line, sizeof line, "autopilot: %s did not finish (car at x %.1f)", scene.c_str(), carX);
    }
    return line;
}

void RunAutopilot::Start() {
    run_ = engine().FindObjectOfType<RunGameplayController>();
    car_ = engine().FindObjectOfType<RunCarController>();
    // The balance carries over between runs, so the coins of this run can only be told as a
    // difference from this starting value.
    if (record) record->coinsAtStart = StoredCoins(engine());
}

void RunAutopilot::Update() {
    if (!run_) return;
    Record();
    if (swipeStage_ > 0) {
        ContinueSwipe();
    } else {
        Decide();
    }
}

// Both outcomes latch: each is written in the first frame it is seen and never again, so later
// changes to the timer or the balance do not alter the record.
void RunAutopilot::Record() {
    if (!record) return;
    if (car_) record->carX = car_->transform().position().x;
    if (run_->gameFinished && !record->finished) {
        record->finished = true;
        record->seconds = run_->timer;
    }
    const platform::Button* menu = run_->menuButton.get();
    if (record->finished && !record->completedPanelShown && menu && menu->gameObject().activeInHierarchy()) {
        record->completedPanelShown = true;
        record->stars = run_->rating.stars;
        record->coins = StoredCoins(engine()) - record->coinsAtStart;
    }
}

// Takes the minimum gap over the lane's active children, which need not be sorted by x.
float RunAutopilot::FreeRoad(int lane, float carX, float speed, bool changingInto) const {
    // A lane that does not exist counts as blocked, which lets Decide() ask for the lanes on both
    // sides of an outer lane without checking the range.
    if (lane < 0 || lane >= static_cast<int>(run_->lanes.size()) || !run_->lanes[lane]) return 0;
    const bool shielded = car_ && car_->shielded;
    const float carFront = carX + kCarHalfWidth;
    // While it changes lanes the car passes through the new lane over this stretch of road.
    const float changeReach = carFront + speed * RunGameplayController::kLaneChangeSeconds + kClearance;
    float free = kOpenRoad;
    for (const platform::Transform* child : run_->lanes[lane]->transform().children()) {
        const platform::SceneObject& object = child->gameObject();
        if (!object.activeInHierarchy()) continue;
        // A shield makes obstacles harmless but does nothing against slow pads, so those are
        // avoided either way.
        const bool avoided = object.name() == RunCarController::kSlowPadName ||
                             (!shielded && RunCarController::IsObstacleName(object.name()));
        if (!avoided) continue;
        const float x = child->position().x;
        // With the car at x 10 the limit is 10 - 1.3 - 0.6 = 8.1, so an object at 7.6, whose far
        // edge is at 8.0, no longer counts.
        if (x + kObjectHalfWidth < carX - kCarHalfWidth - kClearance) continue;  // passed
        if (changingInto && x - kObjectHalfWidth < changeReach) return 0;
        // An object already level with the car's front would give a negative gap; it counts as no
        // free road instead.
        free = std::min(free, std::max(0.0f, x - kObjectHalfWidth - carFront));
    }
    return free;
}

void RunAutopilot::Decide() {
    if (run_->gameFinished || run_->isMoving) return;
    if (!run_->gameStarted) {
        // The hint is the invitation to start.
        if (run_->theHand && run_->theHand->activeInHierarchy()) BeginSwipe(true);
        return;
    }
    if (!car_ || !car_->CanSwitchLanes()) return;
    // A slowed car returns to its base speed while the road ahead is still the same, so the
    // look-ahead never uses less than that.
    const float speed = std::max(car_->currSpeed, car_->baseSpeed);
    const float carX = car_->transform().position().x;
    const int here = run_->currentLane;
    // At speed 2 this is 2 * 1.1 + 0.6 = 2.8 units; with more free road than that the car stays in
    // its lane.
    const float danger = speed * kLookAheadSeconds + kClearance;
    const float freeHere = FreeRoad(here, carX, speed, false);
    if (freeHere > danger) return;

    int best = here;
    float bestFree = freeHere;
    for (const int next : {here - 1, here + 1}) {
        const float free = FreeRoad(next, carX, speed, true);
        // Strictly greater, so a tie keeps the present lane, and between two equal neighbours the
        // lower index wins.
        if (free > bestFree) {
            best = next;
            bestFree = free;
        }
    }
    // Both neighbours blocked ahead: from an outer lane, pass through the middle one to the far side
    // when that is clearer, one lane at a time.
    const int far = here == 0 ? 2 : here == 2 ? 0 : -1;
    // For example, from lane 0 with 1.5 units free, a middle lane with 1 and a far lane with 8:
    // the middle is worse but passable, so the car enters it and a later decision can take it on
    // to lane 2.
    if (best == here && far >= 0 && FreeRoad(1, carX, speed, true) > 0 &&
        FreeRoad(far, carX, speed, false) > freeHere) {
        best = 1;
    }
    // Lower lane indices lie further up, so moving to a smaller index is an upward swipe.
    if (best != here) BeginSwipe(best < here);
}

// Without an input system the stage stays 0 and the next frame decides afresh.
void RunAutopilot::BeginSwipe(bool up) {
    auto* input = engine().TryGet<platform::Input>();
    if (!input) return;
    swipeUp_ = up;
    swipeFrom_ = {kSwipeFrom.x * static_cast<float>(input->screenWidth()),
                  kSwipeFrom.y * static_cast<float>(input->screenHeight())};
    input->InjectTouch(0, platform::TouchPhase::Began, swipeFrom_);
    swipeStage_ = 1;
}

// Sends one phase per call: the move in the frame after the touch began, the release in the one
// after that, both at the same point.
void RunAutopilot::ContinueSwipe() {
    auto* input = engine().TryGet<platform::Input>();
    if (!input) {
        swipeStage_ = 0;
        return;
    }
    // Screen y grows downwards: a swipe up ends higher on the screen.
    const float reach = kSwipeShare * static_cast<float>(input->screenHeight());
    // On a screen 1080 high the finger starts at y 648 and travels 108, ending at 540 for up or
    // 756 for down.
    const platform::Vector2 to{swipeFrom_.x, swipeFrom_.y + (swipeUp_ ? -reach : reach)};
    if (swipeStage_ == 1) {
        input->InjectTouch(0, platform::TouchPhase::Moved, to);
        swipeStage_ = 2;
    } else {
        input->InjectTouch(0, platform::TouchPhase::Ended, to);
        swipeStage_ = 0;
    }
}

void RunAutopilots::BeginFrame(platform::Engine& engine) {
    if (!sceneLoaded_) return;
    // Cleared before the search, so a scene without a run is looked at once and not every frame.
    sceneLoaded_ = false;
    if (!engine.FindObjectOfType<RunGameplayController>()) return;
    // The component keeps a pointer to this record while later runs add more; a deque leaves its
    // elements in place when it grows at the end, which a vector would not.
    RunAutopilotRecord& record = records_.emplace_back();
    record.scene = engine.sceneName();
    engine.CreateObject("RunAutopilot").AddComponent<RunAutopilot>().record = &record;
}

std::string RunAutopilots::Report() const {
    std::string report;
    for (const RunAutopilotRecord& record : records_) report += record.Summary() + "\n";
    return report;
}

RunAutopilots& AddRunAutopilot(platform::Engine& engine) {
    return engine.AddSystem<RunAutopilots>();
}

}  // namespace minigames::run
