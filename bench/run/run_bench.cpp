// What the run minigame costs in the real game: a headless frame of "RunScene" with the car under way
// (no drawing), the same frame drawn by the software renderer at 1280 × 720, and loading the scene up
// to its first drawn frame with its pictures read back from the disk cache.
#include <benchmark/benchmark.h>

#include <vector>

#include "minigames/run/game/run_gameplay_controller.h"
#include "platform/base/log.h"
#include "support/benchmark_program.h"
#include "support/game.h"
#include "support/scene_loads.h"
#include "support/scratch_folder.h"
#include "support/statistics.h"

namespace {

using bench_support::Median;
using minigames::run::RunGameplayController;

// A run is under way a second after its first swipe, and restarted well before its finish (about a
// minute away), so every sample is of driving past the road's objects.
constexpr int kFramesBeforeSwipe = 30;
constexpr int kFramesOfRunUp = 60;
constexpr float kLongestRunSeconds = 45;

struct Figures {
    std::vector<double> frameMs, renderMs;
    bench_support::SceneLoads loads;
};

Figures& figures() {
    static Figures f;
    return f;
}

RunGameplayController* Run(platform::Engine& engine) {
    return engine.FindObjectOfType<RunGameplayController>();
}

// Opens the run afresh and starts it as the first upward swipe does; false (with the reason on the
// benchmark) when it cannot be started.
bool StartRun(benchmark::State& state, platform::Engine& engine) {
    if (!engine.LoadSceneNow("RunScene")) {
        state.SkipWithError("the run does not load");
        return false;
    }
    bench_support::RunFrames(engine, kFramesBeforeSwipe);
    RunGameplayController* run = Run(engine);
    if (!run || !run->ChangeLane(minigames::run::LaneDirection::Up)) {
        state.SkipWithError("the run does not start");
        return false;
    }
    bench_support::RunFrames(engine, kFramesOfRunUp);
    return true;
}

bool RunOver(platform::Engine& engine) {
    const RunGameplayController* run = Run(engine);
    return !run || run->gameFinished || run->timer > kLongestRunSeconds;
}

void TimeFrames(benchmark::State& state, bool draw, std::vector<double>& samples) {
    auto engine = bench_support::MakeGame(bench_support::FreshFolder(draw ? "run-drawn" : "run-headless"),
                                          {.draw = draw});
    if (!StartRun(state, *engine)) return;
    samples.reserve(state.max_iterations);
    for (auto _ : state) {
        bench_support::RecordIteration(state, samples, bench_support::TimeFrame(*engine));
        if (RunOver(*engine) && !StartRun(state, *engine)) return;
    }
}

void RunFrame(benchmark::State& state) {
    TimeFrames(state, false, figures().frameMs);
}
BENCHMARK(RunFrame)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMillisecond);

void RunRenderedFrame(benchmark::State& state) {
    TimeFrames(state, true, figures().renderMs);
}
BENCHMARK(RunRenderedFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the empty scene, with unreferenced pictures released as a scene change does, to the run's first
// drawn frame. The first iteration finds the disk cache empty and fills it; the others read it back,
// as every start after the first launch does.
void RunLoad(benchmark::State& state) {
    auto engine = bench_support::MakeGame(bench_support::FreshFolder("run-load"),
                                          {.spriteCache = bench_support::ScratchFolder() / "rasters"});
    bench_support::TimeSceneLoads(state, *engine, "RunScene", figures().loads);
}
BENCHMARK(RunLoad)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    bench_support::KeepUserCachesInScratchFolder();
    const bench_support::FreshProgressRecord progress;
    bench_support::RunBenchmarks(argc, argv);

    const Figures& f = figures();
    bench_support::PrintFigure("run_frame_ms", Median(f.frameMs), 4);
    bench_support::PrintFigure("run_render_ms", Median(f.renderMs), 3);
    bench_support::PrintFigure("run_load_ms", Median(f.loads.laterMs), 3);
    bench_support::PrintFigure("run_load_first_launch_ms", f.loads.firstMs, 3);
    return 0;
}
