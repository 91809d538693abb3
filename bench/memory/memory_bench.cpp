// What the memory game costs: a headless frame of "MemoryScene" while its cards slide onto the table
// and flip (no drawing), and loading it up to its first drawn frame with the rasters earlier runs
// kept on disk, as every start after the first finds them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "minigames/memory/game/memory_block.h"
#include "minigames/memory/game/memory_gameplay_manager.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/services/install_services.h"
#include "scenes/game_process.h"

namespace {

using Clock = std::chrono::steady_clock;
using minigames::memory::MemoryBlock;

constexpr const char* kScene = "MemoryScene";
// One cycle of the frame benchmark: the deal (slides, about 2 s), then a turn of two cards that do
// not match, turned up and back down; then the game is dealt afresh.
constexpr int kCycleFrames = 300;
constexpr int kFirstTapFrame = 130;
constexpr int kSecondTapFrame = 145;

std::filesystem::path ScratchFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hillhop-bench-memory-" + std::to_string(getpid()));
    return folder;
}

double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct Figures {
    std::vector<double> frameMs;
    // By whether rasters are kept on disk; the first load of each is a cold one, nothing cached.
    std::vector<double> loadMs[2];
    double coldLoadMs[2] = {-1, -1};
};

Figures& figures() {
    static Figures f;
    return f;
}

// Two face-down cards of different pairs, tapped one after the other.
void TapMismatch(platform::Engine& engine, int frame) {
    auto* manager = engine.FindObjectOfType<minigames::memory::MemoryGameplayManager>();
    if (!manager || manager->blocksList.size() < 2) return;
    MemoryBlock* first = manager->blocksList.front().get();
    for (const auto& card : manager->blocksList) {
        if (card && first && card->matchValue != first->matchValue) {
            (frame == kFirstTapFrame ? first : card.get())->OnPointerDown();
            return;
        }
    }
}

void MemoryFrame(benchmark::State& state) {
    platform::log::SetStderrEnabled(false);
    platform::Engine engine(platform::EngineConfig{ScratchFolder() / "data", {}, 1});
    platform::InstallServices(engine, {.openLinks = false, .analyticsToFile = false});
    app::InstallGame(engine);
    app::AddEngineSystems(engine, {.draw = false});
    Figures& f = figures();
    f.frameMs.reserve(state.max_iterations);
    int frame = kCycleFrames;
    for (auto _ : state) {
        if (frame == kCycleFrames) {
            engine.LoadSceneNow(kScene);
            frame = 0;
        }
        if (frame == kFirstTapFrame || frame == kSecondTapFrame) TapMismatch(engine, frame);
        const auto start = Clock::now();
        engine.RunFrame(bench_game::kFrameSeconds);
        const double ms = bench_game::MsSince(start);
        f.frameMs.push_back(ms);
        state.SetIterationTime(ms / 1000);
        ++frame;
    }
}
BENCHMARK(MemoryFrame)->Iterations(6000)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the empty scene, with unreferenced pictures released as a scene change does, to the memory
// game's first drawn frame. Its first iteration finds no raster cached; with the argument 1 the
// sprite cache keeps its rasters on disk, which the later loads read back.
void MemoryLoad(benchmark::State& state) {
    const int onDisk = static_cast<int>(state.range(0));
    auto engine = bench_game::MakeGame(bench_game::FreshDataDir("memory-load"),
                                       onDisk ? ScratchFolder() / "rasters" : std::filesystem::path());
    Figures& f = figures();
    for (auto _ : state) {
        engine->LoadSceneNow("Empty");
        engine->RunFrame(bench_game::kFrameSeconds);
        engine->ReleaseUnusedResources();
        const auto start = Clock::now();
        engine->LoadSceneNow(kScene);
        engine->RunFrame(bench_game::kFrameSeconds);
        const double ms = bench_game::MsSince(start);
        if (f.coldLoadMs[onDisk] < 0) {
            f.coldLoadMs[onDisk] = ms;
        } else {
            f.loadMs[onDisk].push_back(ms);
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(MemoryLoad)->Arg(0)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    // Rasters go to a cache of this run's own, so the first load is a cold one and no user's cache
    // is touched.
    setenv("XDG_CACHE_HOME", (ScratchFolder() / "cache").c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(ScratchFolder());

    const Figures& f = figures();
    // Medians: the machine is shared, and a neighbour's burst should not move the figures.
    std::printf("FIGURE memory_frame_ms %.4f\n", Median(f.frameMs));
    std::printf("FIGURE memory_load_ms %.3f\n", Median(f.loadMs[1]));
    std::printf("FIGURE memory_load_first_launch_ms %.3f\n", f.coldLoadMs[0]);
    std::printf("FIGURE memory_load_without_disk_cache_ms %.3f\n", Median(f.loadMs[0]));
    return 0;
}
