// How the grown-ups' part of the game feels: loading the parents' page, the more-apps page and the
// rest screen, opening the parental gate over the main menu, and what counting today's play costs
// every frame. Drawing in software at 1280 × 720, as the hub benchmark does.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/playtime/play_time_counter.h"
#include "menus/parents/parental_gate.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "support/benchmark_program.h"
#include "support/game.h"
#include "support/scene_loads.h"
#include "support/scratch_folder.h"
#include "support/statistics.h"
#include "support/timing.h"

namespace {

using bench_support::Clock;

constexpr int kLoadRuns = 5;
constexpr int kGateRuns = 9;
constexpr int kCountedFrames = 1'000'000;

// Loading a scene and drawing its first frame, in a game that has shown the main menu before (as the
// gate leads there); with a sprite cache, the pictures come from earlier runs' rasters.
double LoadMs(const std::string& scene, const std::filesystem::path& spriteCache = {}) {
    return bench_support::MedianLoadInNewGamesMs(scene, "MainMenu", spriteCache, kLoadRuns);
}

// From the lock's tap to the drawn frame that shows the question and its number pad, which appear
// at once.
double GateOpenMs() {
    auto engine = bench_support::MakeGame(bench_support::FreshFolder("parents-gate"));
    engine->LoadSceneNow("MainMenu");
    bench_support::RunFrames(*engine, 30);
    auto* gate = engine->FindObjectOfType<menus::ParentalGate>(true);
    if (!gate) return -1;
    std::vector<double> samples;
    for (int run = 0; run < kGateRuns; ++run) {
        const auto start = Clock::now();
        gate->GenerateEquationCall("ParentsPage");
        bench_support::RunFrames(*engine, 1);
        samples.push_back(bench_support::MsSince(start));
        gate->Close();
        bench_support::RunFrames(*engine, 5);
    }
    return bench_support::Median(samples);
}

// The counter's share of a frame, in nanoseconds, its save every fifteen seconds of play included.
double CountNsPerFrame() {
    auto engine = bench_support::MakeGame(bench_support::FreshFolder("parents-count"));
    engine->LoadSceneNow("MainMenu");
    engine->RunFrame(bench_support::kFrameSeconds);
    auto& counter = engine->Get<core::PlayTimeCounter>();
    const auto start = Clock::now();
    for (int frame = 0; frame < kCountedFrames; ++frame)
        counter.AfterLateUpdate(*engine, bench_support::kFrameSeconds);
    return bench_support::MsSince(start) * 1e6 / kCountedFrames;
}

}  // namespace

int main() {
    platform::log::SetStderrEnabled(false);
    const std::vector<std::string> scenes = {"ParentsPage", "MoreApps", "RestScreen"};
    const auto spriteCache = bench_support::FreshFolder("parents-sprite-cache");
    for (const std::string& scene : scenes) LoadMs(scene, spriteCache);
    double slowest = 0, slowestFirstLaunch = 0;
    for (const std::string& scene : scenes) {
        const double firstLaunch = LoadMs(scene);
        const double cached = LoadMs(scene, spriteCache);
        std::printf("%-12s load and first frame: first launch %7.2f ms, later starts %7.2f ms\n",
                    scene.c_str(), firstLaunch, cached);
        slowest = std::max(slowest, cached);
        slowestFirstLaunch = std::max(slowestFirstLaunch, firstLaunch);
    }
    const double gate = GateOpenMs();
    const double count = CountNsPerFrame();

    bench_support::PrintFigure("parents_scene_load_ms", slowest, 2);
    bench_support::PrintFigure("parents_scene_load_first_launch_ms", slowestFirstLaunch, 2);
    bench_support::PrintFigure("parental_gate_open_ms", gate, 2);
    bench_support::PrintFigure("play_time_count_ns", count, 1);
    return 0;
}
