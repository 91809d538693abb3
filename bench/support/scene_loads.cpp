/*
 * Times scene loads up to the end of the first frame, either again and again within one game or
 * once in each of several new games.
 */
#include "support/scene_loads.h"

#include <string>

#include "support/game.h"
#include "support/scratch_folder.h"
#include "support/statistics.h"
#include "support/timing.h"

namespace bench_support {

namespace {

constexpr int kFramesOfTheSceneBefore = 30;

}  // namespace

double TimeSceneLoad(platform::Engine& engine, std::string_view scene) {
    // The old scene has to be left before the release, or its pictures would still be in use and
    // stay loaded. All of this happens before the clock starts.
    engine.LoadSceneNow("Empty");
    engine.RunFrame(kFrameSeconds);
    engine.ReleaseUnusedResources();
    const auto start = Clock::now();
    if (!engine.LoadSceneNow(scene)) return -1;
    engine.RunFrame(kFrameSeconds);
    return MsSince(start);
}

void TimeSceneLoads(benchmark::State& state, platform::Engine& engine, std::string_view scene,
                    SceneLoads& loads) {
    for (auto _ : state) {
        const double ms = TimeSceneLoad(engine, scene);
        if (ms < 0) {
            state.SkipWithError((std::string(scene) + " does not load").c_str());
            return;
        }
        // firstMs starts at -1, so a negative value means no load is recorded yet: loads of 90, 12
        // and 11 ms give firstMs 90 and laterMs {12, 11}.
        if (loads.firstMs < 0) {
            loads.firstMs = ms;
        } else {
            loads.laterMs.push_back(ms);
        }
        state.SetIterationTime(ms / 1000);
    }
}

double MedianLoadInNewGamesMs(std::string_view scene, std::string_view before,
                              const std::filesystem::path& spriteCache, int runs) {
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        // Each run empties the same folder; the previous game is already gone by then, as its
        // engine ends with the loop body.
        auto engine = MakeGame(FreshFolder("load-data"), {.spriteCache = spriteCache});
        if (!before.empty()) {
            engine->LoadSceneNow(before);
            RunFrames(*engine, kFramesOfTheSceneBefore);
        }
        const auto start = Clock::now();
        engine->LoadSceneNow(scene);
        engine->RunFrame(kFrameSeconds);
        samples.push_back(MsSince(start));
    }
    return Median(std::move(samples));
}

}  // namespace bench_support
