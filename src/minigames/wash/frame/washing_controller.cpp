/*
 * Runs one visit to the car wash, from placing a car to loading the next visit. Awake sets up the
 * scene and starts PrepareState for the first step; when a finished tool calls NextState,
 * NextStateRoutine moves currentState on, pays the coins and starts PrepareState again, or
 * AllStatesFinished after Comb. These sequences are routines spread over many frames, so they
 * check their objects again after waiting. stepComplete_ is the gate between the tools and the
 * reward, and the chosen car's index is kept in the settings so that the next visit can avoid it.
 */
#include "minigames/wash/frame/washing_controller.h"

#include "core/backgrounds/theme_background.h"
#include "core/coins/coin_flight.h"
#include "core/playtime/play_time.h"
#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_washing.h"
#include "minigames/pause/minigame_pause.h"
#include "minigames/wash/car/car_holder_washing.h"
#include "minigames/wash/frame/tool_controller.h"
#include "minigames/wash/frame/washing_state.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace minigames::wash {

namespace {

constexpr std::string_view kThisScene = "WashingScene";
constexpr std::string_view kMinigamesPage = "MinigamesPage";
constexpr std::string_view kCoinTemplate = "Prefabs/Coins/Coin1UI";
// Children of a car template, in the order the wash finds them.
constexpr int kDirtChild = 0, kBodyChild = 1, kSpawnPointsChild = 2, kFoamSpotsChild = 3, kFireworksChild = 4;
// PlaceCar turns away a template with fewer children, which is what lets Awake read indices 0 to 4
// without checks.
constexpr int kCarChildren = 5;

// The reward between steps (seconds) and how fast the bar drains under the flying coins (share of
// the remaining way per second).
constexpr double kRewardStartSeconds = 2;
// Must be no shorter than kCoinFlightSeconds: the last coin sets off before this wait and has to
// land before the counter hides.
constexpr double kRewardEndSeconds = 1;
constexpr double kCarReactionSeconds = 2;
constexpr float kCoinFlightSeconds = 1;
constexpr platform::Vector3 kCoinEndScale{0.5f, 0.5f, 1};
constexpr float kBarDrainRate = 10;
// The finale's beats (seconds).
constexpr double kFinaleStartSeconds = 2;
constexpr double kHopsSeconds = 2;
constexpr double kFireworksSeconds = 3;
constexpr double kApplauseSeconds = 3;
constexpr double kDriveAwaySeconds = 3;

platform::SettingsStore& Settings(platform::Engine& engine) {
    return engine.Get<platform::SettingsStore>();
}

}  // namespace

void WashingController::Awake() {
    mainCanvas = engine().FindWithTag("Canvas");
    if (auto* finish = finishParticles.get()) finish->Stop();
    ShowBackground();
    if (auto* button = backButton.get()) {
        // The listener holds a handle rather than a bare pointer, so a click after the controller
        // is gone does nothing.
        button->onClick.AddListener([self = platform::Handle<WashingController>(this)] {
            if (self) self->LoadSceneOnClick(std::string(kMinigamesPage));
        });
    }
    HideAllTools();
    // Everything below reads the placed car's children, so a failed placement leaves here before
    // any step is prepared.
    if (!PlaceCar()) {
        engine().LoadScene(kMinigamesPage);
        return;
    }
    platform::Transform& car = carHolder->transform();
    bubblesParent = &car.GetChild(kFoamSpotsChild)->gameObject();
    bubblesParent->SetActive(false);
    fireworks = car.GetChild(kFireworksChild)->gameObject().GetComponent<platform::ParticleSystem>();

    if (auto* collector = coinCollector.get()) {
        platform::Transform& parts = collector->transform();
        // Child 0 shows the total and child 1 is where the coins land; with fewer than two
        // children neither is looked up.
        if (parts.childCount() > 1) {
            coinText = parts.GetChild(0)->gameObject().GetComponent<platform::Text>();
            coinTweenPos = &parts.GetChild(1)->gameObject();
        }
        if (auto* text = coinText.get())
            text->text =
                std::to_string(Settings(engine()).GetInt(core::keys::CoinCount, core::defaults::CoinCount));
        collector->SetActive(false);
    }

    currentState = startingState;
    dirtTex = &car.GetChild(kDirtChild)->gameObject();
    body = &car.GetChild(kBodyChild)->gameObject();
    spawnPoints.clear();
    for (platform::Transform* point : car.GetChild(kSpawnPointsChild)->children())
        spawnPoints.emplace_back(&point->gameObject());
    // Needs the spawn points gathered just above, and runs before the first step is prepared so
    // that the leaves and dirt already lie in place.
    PrepareSpawns();
    StartRoutine(PrepareState(startingState));
}

void WashingController::ShowBackground() {
    auto* renderer = backgroundRenderer.get();
    if (!renderer) return;
    // An empty picture keeps the one the renderer already has.
    if (platform::SpriteHandle picture = core::StoredMinigameBackground(engine(), core::keys::RandomBgWashing,
                                                                        core::defaults::RandomBgWashing))
        renderer->SetSprite(std::move(picture));
}

bool WashingController::PlaceCar() {
    const int count = static_cast<int>(carHolders.size());
    if (count == 0) {
        platform::log::Write("WashingScene: no washable car templates; back to the minigames page");
        return false;
    }
    auto& settings = Settings(engine());
    const int previous = settings.GetInt(core::keys::LastCarSpawned, core::defaults::LastCarSpawned);
    // The upper end is left out, so three cars give 0, 1 or 2. The loop draws again while the
    // index equals the last visit's, which makes two cars alternate.
    int chosen = engine().random().Range(0, count);
    // With a single car there is no other to choose, so it comes back.
    while (count > 1 && chosen == previous) chosen = engine().random().Range(0, count);
    // Stored before the template is tried, so with several cars one that fails to load is passed
    // over on the next visit.
    settings.SetInt(core::keys::LastCarSpawned, chosen);
    platform::SceneObject* car = engine().Instantiate(carHolders[chosen]);
    if (!car) return false;
    if (car->transform().childCount() < kCarChildren) {
        platform::log::Writef("WashingScene: car template \"{}\" has {} children, not the {} the wash needs",
                              carHolders[chosen], car->transform().childCount(), kCarChildren);
        engine().Destroy(*car);
        return false;
    }
    carHolder = car;
    return true;
}

void WashingController::HideAllTools() {
    for (int state = Blow; state <= Comb; ++state) {
        if (ToolController* tool = ToolOf(state)) tool->gameObject().SetActive(false);
    }
}

ToolController* WashingController::ToolOf(int state) const {
    // Indexed by the state's number, so the order here must follow WashingState. Past the last
    // step currentState is no step, and the result is null.
    const platform::Handle<platform::SceneObject>* tools[kStepCount] = {
        &dryer, &waterBottle, &shampooBottle, &sponge, &shower, &towel, &comb};
    if (!IsStep(state)) return nullptr;
    platform::SceneObject* tool = tools[state]->get();
    return tool ? tool->GetComponent<ToolController>() : nullptr;
}

CarHolderWashing* WashingController::carHolderWashing() const {
    return carHolder ? carHolder->GetComponent<CarHolderWashing>() : nullptr;
}

// Lays the pieces on spawn points without sharing: leaves go first and dirt takes what is left.
// With 10 points, 6 leaves and 6 dirt spots, 4 dirt spots find a place; the other 2 stay where
// they are and out of dirtColliders.
void WashingController::PrepareSpawns() {
    // A copy, as taken points are struck off while spawnPoints must stay whole.
    std::vector<platform::Handle<platform::SceneObject>> free(spawnPoints);
    auto scatter = [&](const std::vector<platform::Handle<platform::SceneObject>>& pieces,
                       std::vector<platform::Handle<platform::SceneObject>>& placed) {
        for (const auto& piece : pieces) {
            if (!piece || free.empty()) continue;
            const int index = engine().random().Range(0, static_cast<int>(free.size()));
            piece->transform().SetParent(&free[index]->transform(), true);
            piece->transform().SetLocalPosition({0, 0, 0});
            placed.push_back(piece);
            free.erase(free.begin() + index);
        }
    };
    scatter(leaves, leavesColliders);
    scatter(dirt, dirtColliders);
}

void WashingController::Update() {
    const auto* input = engine().TryGet<platform::Input>();
    if (input && input->backKeyDown()) engine().LoadScene(kMinigamesPage);
}

void WashingController::LoadSceneOnClick(const std::string& scene) {
    core::PlayButtonSound();
    engine().LoadScene(scene);
}

void WashingController::UpdateCoins(platform::SceneObject& coinUI) {
    const int shown = reward_.Land(Settings(engine()), 1);
    if (auto* text = coinText.get()) text->text = std::to_string(shown);
    engine().Destroy(coinUI);
}

// Clearing the gate at once keeps a second call from paying the step twice. A tool reports only
// once, so stepComplete_ has to be true by then, or the wash would not move on.
void WashingController::NextState() {
    if (!stepComplete_) return;
    stepComplete_ = false;
    stepArmed_ = false;
    StartRoutine(NextStateRoutine());
}

platform::Routine WashingController::NextStateRoutine() {
    // Moved on before the reward, so currentState already names the next step while the coins fly.
    currentState += 1;
    ++stepsFinished_;
    if (coinCollector) coinCollector->SetActive(true);
    co_await platform::Seconds(kRewardStartSeconds);
    for (int coin = 0; coin < kCoinsPerStep; ++coin) {
        platform::Transform* canvas = mainCanvas ? &mainCanvas->transform() : nullptr;
        platform::SceneObject* picture = engine().Instantiate(kCoinTemplate, canvas, true);
        platform::Transform* barFrame = progressImage ? progressImage->transform().parent() : nullptr;
        if (picture && barFrame) {
            picture->transform().SetPosition(barFrame->position());
            const platform::Vector3 target =
                coinTweenPos ? coinTweenPos->transform().position() : picture->transform().position();
            core::StartCoinFlight(
                *picture, target, kCoinEndScale,
                [self = platform::Handle<WashingController>(this),
                 flying = platform::Handle<platform::SceneObject>(picture)] {
                    // The flight lasts a second, in which the controller or the coin can go away,
                    // so the landing checks both.
                    if (self && flying) self->UpdateCoins(*flying);
                },
                kCoinFlightSeconds);
        }
        if (auto* sounds = core::SoundManagerWashing::instance.get()) sounds->PlayCoinSound();
        // The bar gives up one unit per coin: with 5 coins the targets are 4, 3, 2, 1 and 0 units.
        const float target = static_cast<float>(kCoinsPerStep - 1 - coin) * kBarUnitWidth;
        // The drain paces the coins, since the next one sets off when the bar is down to its
        // target. Lerp closes a share of the gap per frame, a fifth at 0.02 s, and would creep at
        // the end, so the loop stops within 1 of the target.
        while (progressWidth() > target + 1) {
            SetProgressWidth(
                platform::Lerp(progressWidth(), target, kBarDrainRate * engine().time().deltaTime()));
            co_await platform::NextFrame();
        }
    }
    co_await platform::Seconds(kRewardEndSeconds);
    if (coinCollector) coinCollector->SetActive(false);
    if (auto* car = carHolderWashing()) car->CarAnimate();
    // Two seconds outlast the reaction picture's one, so the car looks normal again before its
    // second reaction.
    co_await platform::Seconds(kCarReactionSeconds);
    if (auto* car = carHolderWashing()) car->CarAnimate();
    if (currentState > Comb) {
        StartRoutine(AllStatesFinished());
    } else {
        StartRoutine(PrepareState(currentState));
    }
}

// The waits add up to 13 s: 2 before the hops, 2 for them, 3 for the fireworks, 3 for the applause
// and 3 for the drive away.
platform::Routine WashingController::AllStatesFinished() {
    // The car is clean: the rest is its celebration and the next visit.
    SwitchOffMinigamePause(engine());
    co_await platform::Seconds(kFinaleStartSeconds);
    if (auto* animator = carHolder ? carHolder->GetComponent<platform::Animator>() : nullptr)
        animator->SetTrigger("Jump");
    if (auto* car = carHolderWashing()) car->Jump3();
    co_await platform::Seconds(kHopsSeconds);
    if (auto* effect = fireworks.get()) {
        effect->Stop();
        effect->Play();
    }
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayFireworksSound();
    co_await platform::Seconds(kFireworksSeconds);
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayClappingSound();
    co_await platform::Seconds(kApplauseSeconds);
    // Checked again, as the car may have gone during the waits.
    if (carHolder) {
        if (auto* engineSound = carHolder->GetComponent<platform::AudioSource>()) engineSound->Play();
        if (auto* animator = carHolder->GetComponent<platform::Animator>()) animator->SetTrigger("DriveAway");
    }
    // Gives the car time to drive off before the scene is replaced.
    co_await platform::Seconds(kDriveAwaySeconds);
    StartNextVisit();
}

void WashingController::StartNextVisit() {
    // The car is clean and gone and the next one has not come yet: the wash's natural break, where a
    // day's play that has reached its limit ends.
    if (core::ShowRestScreenIfTimeIsUp(engine())) return;
    // Loading the same scene again runs Awake afresh, which places a different car when there are
    // several.
    engine().LoadScene(kThisScene);
}

}  // namespace minigames::wash
