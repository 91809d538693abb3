#include "reward_rows.h"

#include <cmath>
#include <memory>

#include "minigames/memory/game/memory_autopilot.h"
#include "minigames/memory/scenes/memory_scene.h"
#include "minigames/race/frame/race_car_controller.h"
#include "minigames/race/frame/race_gameplay_controller.h"
#include "minigames/race/scenes/race_course.h"
#include "minigames/run/game/run_car_controller.h"
#include "minigames/run/game/run_gameplay_controller.h"
#include "minigames/run/scenes/run_world.h"
#include "minigames/wash/frame/wash_autopilot.h"
#include "minigames/wash/frame/washing_state.h"
#include "minigames/wash/scenes/washing_scene.h"
#include "platform/input/input.h"
#include "platform/scene/scene_table.h"

namespace reward_testing {

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

void RunSeconds(platform::Engine& engine, double seconds) {
    for (int frame = 0; frame < static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6)); ++frame)
        engine.RunFrame(kFrameSeconds);
}

// The race from its first frame: the countdown starts the cars, the computer cars wait and the
// child's car is put just before the line, which it reaches first.
void WinTheRace(platform::Engine& engine) {
    using minigames::race::RaceCarController;
    engine.LoadSceneNow("RaceScene");
    RunSeconds(engine, 7.1);
    auto* race = engine.FindObjectOfType<minigames::race::RaceGameplayController>();
    RaceCarController* player = RaceCarController::FindPlayerCar(engine);
    if (!race || !player) return;
    for (const auto& car : race->raceCars) {
        if (car && !car->isPlayerCar) car->moving = false;
    }
    const platform::Vector3 at = player->transform().position();
    player->transform().SetPosition({minigames::race::course::kFinishX - 1.6f, at.y, at.z});
}

// The run from its first frame: a swipe up starts it, and the car is put just before the finish
// line, well within the three stars' time.
void FinishTheRun(platform::Engine& engine) {
    engine.LoadSceneNow("RunScene");
    engine.RunFrame(kFrameSeconds);
    auto& input = engine.Get<platform::Input>();
    const platform::Vector2 road{800, 430};
    input.InjectTouch(0, platform::TouchPhase::Began, road);
    engine.RunFrame(kFrameSeconds);
    input.InjectTouch(0, platform::TouchPhase::Moved, {road.x, road.y - 100});
    engine.RunFrame(kFrameSeconds);
    input.InjectTouch(0, platform::TouchPhase::Ended, {road.x, road.y - 100});
    RunSeconds(engine, 0.5);
    auto* run = engine.FindObjectOfType<minigames::run::RunGameplayController>();
    auto* car = engine.FindObjectOfType<minigames::run::RunCarController>();
    if (!run || !car || !run->gameStarted) return;
    const platform::Vector3 at = car->transform().position();
    car->transform().SetPosition({minigames::run::RunWorld::kFinishX - 2, at.y, at.z});
}

// The race won: first place's coins.
RewardRow Race() {
    return {.game = "Race",
            .reward = 90,
            .headless = {.prepare = [](platform::Engine&) {},
                         .open = WinTheRace,
                         // The podium, the coin shower and the fireworks, up to the panel's buttons.
                         .celebrationSeconds = 7.65},
            .executable = {.arguments = "--scene RaceScene --autopilot --seed 1",
                           .secondsToTheReward = 80,
                           .celebrationSeconds = 7.65}};
}

// The run finished in the three stars' time.
RewardRow Run() {
    return {.game = "Run",
            .reward = 90,
            .headless = {.prepare = [](platform::Engine&) {},
                         .open = FinishTheRun,
                         // The stars, the coin shower and the fireworks, up to the panel's buttons.
                         .celebrationSeconds = 11.15},
            .executable = {.arguments = "--scene RunScene --autopilot --seed 7",
                           .secondsToTheReward = 60,
                           .celebrationSeconds = 11.15}};
}

// The memory game: headless on a table of two pairs, so that the last pair comes soon.
RewardRow Memory() {
    constexpr const char* kTwoPairs = "MemorySceneOfTwoPairs";
    return {.game = "Memory",
            .reward = 50,
            .headless = {.prepare =
                             [](platform::Engine& engine) {
                                 minigames::memory::AddMemoryAutopilot(engine);
                                 const minigames::memory::MemoryLayout row{.columns = 4,
                                                                           .rows = 1,
                                                                           .cardSize = {1.8f, 1.8f},
                                                                           .spacing = {2, 2},
                                                                           .centre = {0, 0},
                                                                           .halfWidth = 7};
                                 engine.sceneTable().Add(kTwoPairs, [row](platform::Engine& e) {
                                     minigames::memory::BuildMemoryScene(e, {row, row});
                                 });
                             },
                         .open = [](platform::Engine& engine) { engine.LoadSceneNow(kTwoPairs); },
                         // Judging, greetings, stars, fireworks and the five coins, up to the next deal.
                         .celebrationSeconds = 12},
            .executable = {.arguments = "--scene MemoryScene --autopilot --seed 3",
                           .secondsToTheReward = 60,
                           .celebrationSeconds = 12}};
}

// The wash: headless its last step, the comb's five coins and then the finale; through the
// executable the first step's, which are won and paid alike and come much sooner.
RewardRow Wash() {
    constexpr const char* kFromTheComb = "WashingSceneFromTheComb";
    return {.game = "Wash",
            .reward = 5,
            .headless = {.prepare =
                             [](platform::Engine& engine) {
                                 engine.sceneTable().Add(kFromTheComb, [](platform::Engine& e) {
                                     minigames::wash::BuildWashingScene(e, minigames::wash::Comb);
                                 });
                             },
                         // The autopilot of a bounded run washes only its first car; each visit here
                         // gets one of its own.
                         .open =
                             [record = std::make_shared<minigames::wash::WashAutopilotRecord>()](
                                 platform::Engine& engine) {
                                 engine.LoadSceneNow(kFromTheComb);
                                 engine.CreateObject("WashAutopilot")
                                     .AddComponent<minigames::wash::WashAutopilot>()
                                     .record = record.get();
                             },
                         // The reward between steps, the hops, fireworks, applause and the drive away.
                         .celebrationSeconds = 18},
            .executable = {.arguments = "--scene WashingScene --autopilot --seed 3",
                           .secondsToTheReward = 20,
                           // The reward between steps, up to the next step's tool.
                           .celebrationSeconds = 5}};
}

}  // namespace

std::vector<RewardRow> RewardRows() {
    return {Race(), Run(), Memory(), Wash()};
}

}  // namespace reward_testing
