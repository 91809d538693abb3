/*
 * Carries a run from its setup to the finish: the road objects and the car are placed on creation,
 * then each frame reads the input and advances the clock. Swipes and lane keys both end in
 * ChangeLane, which either refuses with a sound or starts the SwitchLane routine that glides the
 * car holder over several frames. isMoving is the lock between the two: ChangeLane takes it, and a
 * refusal or the end of the routine gives it back. SetLane keeps the current lane, the permitted
 * directions and the drawing layer in step. gameStarted drives the clock, and gameFinished shuts
 * out further lane changes.
 */
#include "minigames/run/game/run_gameplay_controller.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_race.h"
#include "minigames/race/camera/race_camera_controller.h"
#include "minigames/run/game/run_car_controller.h"
#include "minigames/run/game/run_steps.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/services/analytics.h"
#include "platform/store/settings_store.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace minigames::run {

namespace {

// The lanes lie one in front of the other, and what is in a lane draws in that lane's layer.
constexpr std::array<std::string_view, 3> kLaneLayers = {"TopLane", "MiddleLane", "BottomLane"};

// Lane numbers outside the table are clamped to its ends: -1 gives "TopLane" and 3 gives
// "BottomLane".
std::string_view LaneLayer(int lane) {
    const int last = static_cast<int>(kLaneLayers.size()) - 1;
    return kLaneLayers[static_cast<std::size_t>(lane < 0 ? 0 : lane > last ? last : lane)];
}

// "Prefabs/RunRoad/obs1" → "obs1": the car knows a road object by its template's name.
std::string_view TemplateName(std::string_view path) {
    // The result is a view into the given path and lives no longer than that string, which is why
    // PlaceRoadObjects copies it for the object's name.
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void PutInLayer(platform::SceneObject& object, std::string_view layer) {
    std::vector<platform::SpriteRenderer*> pictures;
    object.GetComponentsInChildren(pictures, true);
    for (platform::SpriteRenderer* picture : pictures) picture->SetSortingLayerName(layer);
}

}  // namespace

void RunGameplayController::Awake() {
    BindButtons();
    // The full list must be ready before PlaceRoadObjects draws from it. Each entry is equally
    // likely, so with four obstacles a pick-up comes up three times in seven.
    allTemplates = obstacleTemplates;
    allTemplates.push_back(accTemplate);
    allTemplates.push_back(deaccTemplate);
    allTemplates.push_back(boneTemplate);
    // With the default values this is (600 - 40) / 20 = 28, so the rows run from 2 to 27. A
    // spacing of zero or less gives no rows instead of a division by zero.
    maxObstaclesPerLane = osbtacleDistance > 0 ? (stageLength - kRowsLeftEmpty) / osbtacleDistance : 0;
    // Rows start at kFirstRow, 2, so a count below 3 would leave none to fill.
    if (maxObstaclesPerLane >= 3) PlaceRoadObjects();
    PlaceCarModel();
}

void RunGameplayController::BindButtons() {
    // The listeners hold a handle and test it before use, so a click that comes after the
    // controller has gone does nothing.
    const platform::Handle<RunGameplayController> self(this);
    // The lambda keeps only the pointer to the scene name, so callers must pass text that outlives
    // the button, such as a literal.
    const auto load = [self](const char* scene) {
        return [self, scene] {
            if (self) self->LoadSceneOnClick(scene);
        };
    };
    if (backButton) backButton->onClick.AddListener(load("MinigamesPage"));
    if (menuButton) menuButton->onClick.AddListener(load("MinigamesPage"));
    if (replayButton) {
        replayButton->onClick.AddListener([self] {
            if (!self) return;
            self->engine().Get<platform::Analytics>().Send(
                "SelectContent", "completed_panel_running_button_clicked", "replay_button");
            self->LoadSceneOnClick("RunScene");
        });
    }
}

void RunGameplayController::PlaceRoadObjects() {
    if (allTemplates.empty()) return;
    platform::Random& random = engine().random();
    const int laneCount = static_cast<int>(lanes.size());
    for (int row = kFirstRow; row < maxObstaclesPerLane; ++row) {
        int placed = 0;
        for (int laneIndex = 0; laneIndex < laneCount; ++laneIndex) {
            if (random.Range(0, 100) < kObjectDraw) continue;
            // Counts the draws that succeed, not the objects made. With three lanes a third
            // success brings it to 3 and is skipped below, so when all three succeed the bottom
            // lane stays free.
            ++placed;
            const platform::Handle<platform::SceneObject>& lane = lanes[static_cast<std::size_t>(laneIndex)];
            if (placed >= laneCount || !lane) continue;
            const std::string& path = allTemplates[static_cast<std::size_t>(
                random.Range(0, static_cast<int>(allTemplates.size())))];
            // Row 2 has its mark at 40 and puts its objects between 25 and 35; row 27, at 540,
            // puts them between 525 and 535, short of the 560 where the empty stretch begins.
            const float x =
                random.Range(kRowShiftMin, kRowShiftMax) + static_cast<float>(row * osbtacleDistance);
            platform::SceneObject* copy = engine().Instantiate(path, &lane->transform(), false);
            if (!copy) continue;
            const platform::Vector3 laneAt = lane->transform().position();
            copy->transform().SetPosition({x, laneAt.y, laneAt.z});
            copy->transform().SetRotation(0);
            copy->SetName(std::string(TemplateName(path)));
            PutInLayer(*copy, LaneLayer(laneIndex));
        }
    }
}

// Returns 1 even when there are no models, so a caller must check for an empty list before using
// the number less one as an index.
int RunGameplayController::SelectedCarNumber() const {
    const int stored =
        engine().Get<platform::SettingsStore>().GetInt(core::keys::SelectedCar, core::defaults::SelectedCar);
    // The stored number comes from outside the scene: one that names no model drives car 1.
    return stored >= 1 && stored <= static_cast<int>(allCarTemplates.size()) ? stored : 1;
}

void RunGameplayController::PlaceCarModel() {
    if (!carHolder) return;
    carController = carHolder->GetComponent<RunCarController>();
    if (allCarTemplates.empty()) return;
    const std::string& path = allCarTemplates[static_cast<std::size_t>(SelectedCarNumber() - 1)];
    if (platform::SceneObject* model = engine().Instantiate(path, &carHolder->transform(), false))
        model->transform().SetAsFirstSibling();
    // Collected after the model is in place, so that lane changes re-layer the model's sprites
    // too. Sprites added under the holder later would not be in this list.
    std::vector<platform::SpriteRenderer*> pictures;
    carHolder->GetComponentsInChildren(pictures, true);
    carPictures_.assign(pictures.begin(), pictures.end());
    ShowCarInLane(currentLane);
}

void RunGameplayController::Start() {
    StartRoutine(Opening());
}

platform::Routine RunGameplayController::Opening() {
    if (auto* sounds = core::SoundManager::instance.get()) sounds->StopBackgroundMusic();
    if (auto* sounds = core::SoundManagerRace::instance.get()) sounds->PlayGetReadySound();
    co_await platform::Seconds(kHintDelaySeconds);
    // A child quick enough to swipe before the hint appears has no need of it.
    if (!gameStarted && !gameFinished) ShowIfPresent(theHand, true);
}

void RunGameplayController::Update() {
    const platform::Input* input = engine().TryGet<platform::Input>();
    // Read ahead of the time scale test, so the back key also works while the game is paused.
    if (input && input->backKeyDown()) engine().LoadScene("MinigamesPage");
    // While time stands still (the pause panel shows) swipes and the d-pad are the panel's.
    if (input && engine().time().timeScale() > 0) {
        // When a swipe starts a move, isMoving is already set by the time the keys are read, so
        // one frame cannot begin two lane changes.
        ReadSwipe(*input);
        ReadLaneKeys(*input);
    }
    if (gameStarted) {
        timer += engine().time().deltaTime();
        ShowClock();
    }
}

void RunGameplayController::ReadSwipe(const platform::Input& input) {
    if (gameFinished || isMoving || input.touchCount() == 0) return;
    touch = input.touches().front();
    // Touches count y from the top, so it is turned over here. On a screen 1080 high, a finger
    // going from 900 to 700 goes from 180 to 380, a distance of +200, which is up.
    const platform::Vector3 at{touch.position.x, static_cast<float>(input.screenHeight()) - touch.position.y,
                               0};
    if (touch.phase == platform::TouchPhase::Began) {
        const auto* ui = engine().TryGet<platform::UiSystem>();
        // A touch that begins on a button belongs to the button, and leaves no earlier start standing.
        swipeBegan = !(ui && ui->IsPointOverElement(touch.position));
        if (swipeBegan) swipeStartPosition = at;
        return;
    }
    // A quick flick may end without a Moved phase being seen, so an Ended touch that still has a
    // delta counts as movement.
    const bool moved =
        touch.phase == platform::TouchPhase::Moved ||
        (touch.phase == platform::TouchPhase::Ended && touch.deltaPosition != platform::Vector2{});
    if (!swipeBegan || !moved) return;
    swipeEndPosition = at;
    swipeDistance = swipeEndPosition - swipeStartPosition;
    // The distance is measured from where the touch began, so a slow drag adds up over the frames;
    // exactly 20 pixels is not yet enough. Clearing swipeBegan allows one lane change per touch,
    // even if the finger keeps moving.
    if (std::abs(swipeDistance.y) > swipeTreshold) {
        swipeBegan = false;
        HandleSwipe();
    }
}

// The arrow keys, a gamepad's d-pad and a flick of its stick.
void RunGameplayController::ReadLaneKeys(const platform::Input& input) {
    if (gameFinished || isMoving) return;
    if (input.ActionDown(platform::InputAction::Up)) {
        ChangeLane(LaneDirection::Up);
    } else if (input.ActionDown(platform::InputAction::Down)) {
        ChangeLane(LaneDirection::Down);
    }
}

void RunGameplayController::ShowClock() {
    const long whole = static_cast<long>(std::floor(timer));
    if (whole == shownWholeSeconds_) return;
    shownWholeSeconds_ = whole;
    // Both strings are updated even when there is no clock text, because the completed panel reads
    // them.
    FormatRunClock(timer, minutes, seconds);
    if (platform::Text* text = timerText.get()) {
        text->text = minutes;
        text->text += " : ";
        text->text += seconds;
    }
}

void RunGameplayController::HandleSwipe() {
    ChangeLane(swipeDistance.y > 0 ? LaneDirection::Up : LaneDirection::Down);
}

bool RunGameplayController::ChangeLane(LaneDirection direction) {
    if (gameFinished || isMoving) return false;
    // From here each path must either pass through RefuseLaneChange or start SwitchLane, since
    // those release the lock; otherwise no further lane change would be accepted.
    isMoving = true;
    const bool knockedOut = carController && !carController->CanSwitchLanes();
    if (direction == LaneDirection::Up) {
        if (!canMoveUp || knockedOut) {
            RefuseLaneChange();
            return false;
        }
        movementDirection = {0, 1, 0};
        // The car begins in the bottom lane, so the first accepted move is upwards, and that move
        // starts the run.
        if (!gameStarted) StartRun();
    } else {
        if (!gameStarted || !canMoveDown || knockedOut) {
            RefuseLaneChange();
            return false;
        }
        movementDirection = {0, -1, 0};
    }
    StartRoutine(SwitchLane());
    return true;
}

void RunGameplayController::RefuseLaneChange() {
    isMoving = false;
    if (auto* sounds = core::SoundManagerRace::instance.get()) sounds->PlayLaneBlockedSound();
}

// Runs once: ChangeLane calls it only while gameStarted is false, and after the finish, which
// clears that flag, ChangeLane returns before getting here.
void RunGameplayController::StartRun() {
    gameStarted = true;
    if (carController) carController->RunStart();
    ShowIfPresent(theHand, false);
    if (cameraController) cameraController->following = true;
}

platform::Routine RunGameplayController::SwitchLane() {
    if (auto* sounds = core::SoundManagerRace::instance.get()) sounds->PlayLaneChangeSound();
    co_await platform::NextFrame();
    // Tested before SetLane, whose clamp to the last index would give -1 for an empty list.
    if (lanes.empty()) {
        isMoving = false;
        co_return;
    }
    // Lane 0 is the top one, so moving up lowers the number: from 2 to 1. The lane, its limits and
    // the drawing layer change before the glide begins.
    SetLane(currentLane + (movementDirection.y > 0 ? -1 : 1));
    if (!carHolder || !lanes[static_cast<std::size_t>(currentLane)]) {
        isMoving = false;
        co_return;
    }
    const float destination = lanes[static_cast<std::size_t>(currentLane)]->transform().position().y;
    float elapsed = 0;
    bool arrived = false;
    while (!arrived) {
        // An obstacle met on the way knocks the car back into the obstacle's own lane, which becomes
        // its lane; gliding on to this lane as well would leave it between the two.
        if (carController && !carController->CanSwitchLanes()) {
            SetLane(LaneNearest(carController->knockBackTarget.y));
            break;
        }
        platform::Transform& holder = carHolder->transform();
        const platform::Vector3 at = holder.position();
        // Arrival is judged on the position before this frame's step, so one last step towards the
        // lane is still made.
        arrived = std::abs(at.y - destination) < kLaneArrival;
        elapsed += engine().time().deltaTime();
        // Starts from the present position each frame and keeps its x, so the glide does not undo
        // the car's travel along the road. The factor applies to the distance that remains: at
        // 0.125 s of the 0.25 s, half of it is closed in that step.
        holder.SetPosition(
            platform::Lerp(at, {at.x, destination, at.z}, SmoothstepOf(elapsed, kLaneChangeSeconds)));
        co_await platform::NextFrame();
        // The holder may have gone during the wait, and the next pass would use it unchecked.
        if (!carHolder) break;
    }
    isMoving = false;
}

// The two flags follow from the clamped lane: with three lanes, lane 2 allows up but not down,
// which matches the fields' initial values.
void RunGameplayController::SetLane(int lane) {
    const int last = static_cast<int>(lanes.size()) - 1;
    currentLane = lane < 0 ? 0 : lane > last ? last : lane;
    canMoveUp = currentLane > 0;
    canMoveDown = currentLane < last;
    ShowCarInLane(currentLane);
}

int RunGameplayController::LaneNearest(float y) const {
    // Starting from the current lane leaves it unchanged when no lane object is present.
    int nearest = currentLane;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        if (!lanes[i]) continue;
        const float distance = std::abs(lanes[i]->transform().position().y - y);
        // A tie goes to the lower index. With lanes at heights 2, 0 and -2, a y of -1.4 is 3.4,
        // 1.4 and 0.6 away, so lane 2 is chosen.
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void RunGameplayController::ShowCarInLane(int lane) {
    const std::string_view layer = LaneLayer(lane);
    for (const auto& picture : carPictures_) {
        if (picture) picture->SetSortingLayerName(layer);
    }
}

// Shared by the scene buttons for their click sound; the back key in Update loads its scene
// directly, without it.
void RunGameplayController::LoadSceneOnClick(const std::string& scene) {
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayButtonSound();
    engine().LoadScene(scene);
}

}  // namespace minigames::run
