#include "reward_rows.h"

#include <memory>

#include "minigames/memory/game/memory_autopilot.h"
#include "minigames/memory/scenes/memory_scene.h"
#include "minigames/wash/frame/wash_autopilot.h"
#include "minigames/wash/frame/washing_state.h"
#include "minigames/wash/scenes/washing_scene.h"
#include "platform/scene/scene_table.h"

namespace reward_testing {

namespace {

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
    return {Memory(), Wash()};
}

}  // namespace reward_testing
