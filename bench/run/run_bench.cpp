// What the run minigame costs in the real game: a headless frame of "RunScene" with the car under way
// (no drawing), the same frame drawn by the software renderer at 1280 × 720, and loading the scene up
// to its first drawn frame with its pictures read back from the disk cache.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/progress/user_data.h"
#include "minigames/run/game/run_gameplay_controller.h"
#include "platform/base/log.h"
#include "scenes/game_process.h"

namespace {

using Clock = std::chrono::steady_clock;
using minigames::run::RunGameplayController;

// A run is under way a second after its first swipe, and restarted well before its finish (about a
// minute away), so every sample is of driving past the road's objects.
constexpr int kFramesBeforeSwipe = 30;
constexpr int kFramesOfRunUp = 60;
constexpr float kLongestRunSeconds = 45;

std::filesystem::path ScratchFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hillhop-bench-run-" + std::to_string(getpid()));
    return folder;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct Figures {
    std::vector<double> frameMs, renderMs, loadMs;
    double coldLoadMs = -1;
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
    bench_game::RunFrames(engine, kFramesBeforeSwipe);
    RunGameplayController* run = Run(engine);
    if (!run || !run->ChangeLane(minigames::run::LaneDirection::Up)) {
        state.SkipWithError("the run does not start");
        return false;
    }
    bench_game::RunFrames(engine, kFramesOfRunUp);
    return true;
}

bool RunOver(platform::Engine& engine) {
    const RunGameplayController* run = Run(engine);
    return !run || run->gameFinished || run->timer > kLongestRunSeconds;
}

void TimeFrames(benchmark::State& state, bool draw, std::vector<double>& samples) {
    auto engine =
        bench_game::MakeGame(bench_game::FreshDataDir(draw ? "run-drawn" : "run-headless"), {}, draw);
    if (!StartRun(state, *engine)) return;
    samples.reserve(state.max_iterations);
    for (auto _ : state) {
        const auto start = Clock::now();
        engine->RunFrame(bench_game::kFrameSeconds);
        const double ms = bench_game::MsSince(start);
        samples.push_back(ms);
        state.SetIterationTime(ms / 1000);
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
    auto engine = bench_game::MakeGame(bench_game::FreshDataDir("run-load"), ScratchFolder() / "rasters");
    Figures& f = figures();
    for (auto _ : state) {
        engine->LoadSceneNow("Empty");
        engine->RunFrame(bench_game::kFrameSeconds);
        engine->ReleaseUnusedResources();
        const auto start = Clock::now();
        if (!engine->LoadSceneNow("RunScene")) {
            state.SkipWithError("the run does not load");
            return;
        }
        engine->RunFrame(bench_game::kFrameSeconds);
        const double ms = bench_game::MsSince(start);
        if (f.coldLoadMs < 0) {
            f.coldLoadMs = ms;
        } else {
            f.loadMs.push_back(ms);
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(RunLoad)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    // Pictures go to a cache of this run's own, so the first load is a cold one and no user's cache is
    // touched.
    setenv("XDG_CACHE_HOME", (ScratchFolder() / "cache").c_str(), 1);
    core::UserData::ResetForTests();
    core::UserData::Create();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(ScratchFolder());

    const Figures& f = figures();
    // Medians: the machine is shared, and a neighbour's burst should not move the figures.
    std::printf("FIGURE run_frame_ms %.4f\n", Median(f.frameMs));
    std::printf("FIGURE run_render_ms %.3f\n", Median(f.renderMs));
    std::printf("FIGURE run_load_ms %.3f\n", Median(f.loadMs));
    std::printf("FIGURE run_load_first_launch_ms %.3f\n", f.coldLoadMs);
    return 0;
}
