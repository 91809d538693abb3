/*
 * Sets up the race scene, starts the race and turns finish-line crossings into places. Awake makes
 * the random choices once, so the cars have their models and the obstacles their names before the
 * countdown that Start launches. When the countdown ends it releases the cars, and each one
 * reports back through FinishLineCrossed. The running count finishCrossed gives each arrival its
 * place; the player's place then sets the reward and which end sequence runs.
 */
#include "minigames/race/frame/race_gameplay_controller.h"

#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_race.h"
#include "minigames/pause/minigame_pause.h"
#include "minigames/race/camera/race_camera_controller.h"
#include "minigames/race/frame/race_car_controller.h"
#include "minigames/race/frame/race_road_objects.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/services/analytics.h"
#include "platform/store/settings_store.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace minigames::race {

namespace {

// Each step of the countdown is one second apart; the first sound waits for the scene to settle.
constexpr float kBeforeGetReady = 1, kGetReadySeconds = 2, kCountSeconds = 1;

// Three, two, one, go: a second apart, the cars start a second after the go.
constexpr void (core::SoundManagerRace::*kCountSounds[])() = {
    &core::SoundManagerRace::PlayThreeSound, &core::SoundManagerRace::PlayTwoSound,
    &core::SoundManagerRace::PlayOneSound, &core::SoundManagerRace::PlayGoSound};

// Args is deduced from both the method pointer and the values, so the two must agree exactly in
// type. Without a sound manager the call does nothing and the race goes on silently.
template <typename... Args>
void PlayRaceSound(void (core::SoundManagerRace::*play)(Args...), Args... args) {
    if (auto* sounds = core::SoundManagerRace::instance.get()) (sounds->*play)(args...);
}

// An index outside the list and an empty handle both give null, so callers need just one test.
template <typename T>
T* At(const std::vector<platform::Handle<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get()
                                                               : nullptr;
}

}  // namespace

// Car numbers start at 1: with five templates, 1 to 5 pass, while 0 or 6 gives the default.
// CopyCarModels indexes carTemplates with the result minus one, so the default must itself name a
// template.
int RaceGameplayController::SelectedCar() const {
    const int stored =
        engine().Get<platform::SettingsStore>().GetInt(core::keys::SelectedCar, core::defaults::SelectedCar);
    if (stored >= 1 && stored <= static_cast<int>(carTemplates.size())) return stored;
    return core::defaults::SelectedCar;
}

void RaceGameplayController::Awake() {
    BindButtons();
    Show(uiCoins, false);
    // The counter appears with the balance before the reward and counts it in once the coins have flown.
    if (uiCoins && uiCoins->transform().childCount() > 0) {
        if (auto* total = uiCoins->transform().GetChild(0)->gameObject().GetComponent<platform::Text>())
            total->text = std::to_string(engine().Get<platform::SettingsStore>().GetInt(
                core::keys::CoinCount, core::defaults::CoinCount));
    }
    CopyCarModels();
    DressObstacles();
    SpreadSpeedPickups();
}

void RaceGameplayController::BindButtons() {
    // The listeners keep a handle and test it on each click, so a click that comes after the
    // controller is gone does nothing.
    const platform::Handle<RaceGameplayController> self(this);
    for (const auto* button : {&backButton, &menuButton}) {
        if (*button)
            (*button)->onClick.AddListener([self] {
                if (self) self->LoadSceneOnClick("MinigamesPage");
            });
    }
    if (replayButton)
        replayButton->onClick.AddListener([self] {
            if (!self) return;
            self->engine().Get<platform::Analytics>().Send(
                "SelectContent", "completed_panel_racing_button_clicked", "replay_button");
            self->LoadSceneOnClick("RaceScene");
        });
}

// The player's car gets the selected model; the others draw from the remaining templates without
// putting any back. With five templates and car 2 selected, the pool holds entries 0, 2, 3 and 4,
// so the first computer car draws from four and the next from three. Once the pool is empty, a car
// gets no model.
void RaceGameplayController::CopyCarModels() {
    if (carTemplates.empty()) return;
    const int selected = SelectedCar();
    // Read again because SelectedCar hides a replaced value; the raw number is needed just for the
    // log.
    const int stored =
        engine().Get<platform::SettingsStore>().GetInt(core::keys::SelectedCar, core::defaults::SelectedCar);
    if (stored != selected)
        platform::log::Writef("Race: \"{}\" holds {}, which names no car; racing car {}",
                              core::keys::SelectedCar, stored, selected);
    std::vector<std::string> pool;
    for (int i = 0; i < static_cast<int>(carTemplates.size()); ++i) {
        if (i != selected - 1) pool.push_back(carTemplates[static_cast<std::size_t>(i)]);
    }
    for (int k = 0; k < static_cast<int>(raceCars.size()); ++k) {
        RaceCarController* car = At(raceCars, k);
        if (!car) continue;
        std::string path;
        if (car->isPlayerCar) {
            path = carTemplates[static_cast<std::size_t>(selected - 1)];
        } else if (!pool.empty()) {
            // The draw indexes pool directly, so this relies on the integer Range leaving out its
            // upper bound.
            const int drawn = engine().random().Range(0, static_cast<int>(pool.size()));
            path = pool[static_cast<std::size_t>(drawn)];
            pool.erase(pool.begin() + drawn);
        }
        platform::SceneObject* model = path.empty() ? nullptr : engine().Instantiate(path, &car->transform());
        if (!model) continue;
        // The car expects its model as child 0, ahead of anything else on its object.
        model->transform().SetAsFirstSibling();
        // kLaneLayers has three entries; a car beyond them keeps the layers its template came
        // with.
        if (k < 3) SetLayersRuntime(*model, kLaneLayers[k]);
    }
}

// Reaches one level down: the object and its direct children get the layer, and the children's
// pictures the sorting layer. Deeper objects are left as they were.
void RaceGameplayController::SetLayersRuntime(platform::SceneObject& obj, std::string_view layerName) {
    // Object layers share the sorting layers' names and numbers.
    const int layer = platform::SortingLayerIndex(layerName);
    obj.layer = layer;
    for (platform::Transform* child : obj.transform().children()) {
        child->gameObject().layer = layer;
        if (auto* picture = child->gameObject().GetComponent<platform::SpriteRenderer>())
            picture->SetSortingLayerName(layerName);
    }
}

void RaceGameplayController::DressObstacles() {
    const int kinds = static_cast<int>(obstacleSprites.size());
    if (kinds == 0) return;
    for (int lane = 0; lane < static_cast<int>(lanes.size()); ++lane) {
        platform::SceneObject* laneObject = At(lanes, lane);
        if (!laneObject) continue;
        // The car picks its hit child by isPlayerCar, this code by lane. The two agree as long as
        // the player's car drives in kPlayerLane.
        const int hitChild = lane == kPlayerLane ? road::kPlayerHitChild : road::kComputerHitChild;
        for (platform::Transform* obstacle : laneObject->transform().children()) {
            const int kind = engine().random().Range(0, kinds);
            if (auto* picture = obstacle->gameObject().GetComponent<platform::SpriteRenderer>())
                picture->SetSprite(obstacleSprites[static_cast<std::size_t>(kind)]);
            // The name carries the kind to the cars: OnTriggerEnter compares it with the road
            // names to tell a stop from mud, and takes a name it doesn't know for a speed pick-up.
            // A new kind therefore needs a branch there too.
            obstacle->gameObject().SetName(std::to_string(kind));
            const platform::Vector3 at = obstacle->localPosition();
            // The shift is added to the placed position: an obstacle at x 30 lands between 24 and
            // 36, so neighbours more than 12 apart keep their order.
            obstacle->SetLocalPosition(
                {at.x + engine().random().Range(-kObstacleShift, kObstacleShift), at.y, at.z});
            if (obstacle->childCount() <= hitChild) continue;
            auto* hit = obstacle->GetChild(hitChild)->gameObject().GetComponent<platform::SpriteRenderer>();
            if (!hit) continue;
            if (kind < static_cast<int>(obstacleHitSprites.size()))
                hit->SetSprite(obstacleHitSprites[static_cast<std::size_t>(kind)]);
            if (kind == kMudKind) hit->sortingOrder = kMudSplashOrder;
        }
    }
}

// Each pick-up moves on from its own placed position by its index times the spacing, and the first
// stays put. Three placed at x 10 end at 10, 90 and 170.
void RaceGameplayController::SpreadSpeedPickups() {
    if (!speedPickupsHolder) return;
    const auto& pickups = speedPickupsHolder->transform().children();
    for (std::size_t j = 1; j < pickups.size(); ++j) {
        const platform::Vector3 at = pickups[j]->localPosition();
        pickups[j]->SetLocalPosition({at.x + kPickupSpacing * static_cast<float>(j), at.y, at.z});
    }
}

void RaceGameplayController::Start() {
    StartRoutine(Countdown());
}

// Counted from the start, "get ready" sounds at about 1 s, the text appears with "three" at 3 s,
// "go" follows at 6 s, the cars leave at 7 s and the text is hidden at 8 s.
platform::Routine RaceGameplayController::Countdown() {
    if (auto* sounds = core::SoundManager::instance.get()) sounds->StopBackgroundMusic();
    co_await platform::Seconds(kBeforeGetReady);
    PlayRaceSound(&core::SoundManagerRace::PlayGetReadySound);
    co_await platform::Seconds(kGetReadySeconds);
    if (countdownText) {
        countdownText->SetActive(true);
        if (auto* animator = countdownText->GetComponent<platform::Animator>()) animator->SetTrigger("Start");
    }
    for (const auto count : kCountSounds) {
        PlayRaceSound(count);
        co_await platform::Seconds(kCountSeconds);
    }
    for (const auto& car : raceCars) {
        if (car) car->RaceStart();
    }
    if (cameraController) cameraController->following = true;
    co_await platform::Seconds(kCountSeconds);
    Show(countdownText, false);
}

// The back key leaves at any moment, even during the countdown, and without the button sound.
void RaceGameplayController::Update() {
    const auto* input = engine().TryGet<platform::Input>();
    if (input && input->backKeyDown()) engine().LoadScene("MinigamesPage");
}

// Relies on each car reporting once, as every call takes the next place. If both computer cars are
// in already, the player's call raises the count to 3 and playerPlace becomes 3.
void RaceGameplayController::FinishLineCrossed(RaceCarController& raceCar) {
    ++finishCrossed;
    if (!raceCar.isPlayerCar) {
        ShowPlaceNumber(raceCar.laneNo, finishCrossed);
        return;
    }
    if (cameraController) cameraController->following = false;
    SwitchOffMinigamePause(engine());
    playerPlace = finishCrossed;
    ShowPlaceNumber(kPlayerLane, playerPlace);
    // Needs playerPlace set above, and must run before the end routines start, because the panel
    // shows coinsWon.
    BankReward();
    // Each place its own sound, none of them sad: a big cheer for a win, a warm "well done" else.
    PlayRaceSound(&core::SoundManagerRace::PlayPlaceSound, playerPlace);
    // FirstPlace starts ShowEndDialog itself after the fireworks; for other places the dialog
    // makes its own wait.
    StartRoutine(playerPlace == 1 ? FirstPlace() : ShowEndDialog());
}

// Place p lights child p − 1. A place with no matching child still shows the holder, but no
// number.
void RaceGameplayController::ShowPlaceNumber(int lane, int place) {
    platform::SceneObject* display = At(finishNumbersHolders, lane);
    if (!display) return;
    display->SetActive(true);
    if (place >= 1 && place <= display->transform().childCount())
        display->transform().GetChild(place - 1)->gameObject().SetActive(true);
}

void RaceGameplayController::LoadSceneOnClick(const std::string& scene) {
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayButtonSound();
    engine().LoadScene(scene);
}

void RaceGameplayController::Show(const platform::Handle<platform::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace minigames::race
