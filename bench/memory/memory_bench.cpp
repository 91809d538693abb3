// What the memory game costs: a headless frame of "MemoryScene" while its cards slide onto the table
// and flip (no drawing), and loading it up to its first drawn frame with the rasters earlier runs
// kept on disk, as every start after the first finds them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "minigames/memory/game/memory_block.h"
#include "minigames/memory/game/memory_gameplay_manager.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "support/benchmark_program.h"
#include "support/game.h"
#include "support/scene_loads.h"
#include "support/scratch_folder.h"
#include "support/statistics.h"

namespace {

using bench_support::Median;
using minigames::memory::MemoryBlock;

constexpr const char* kScene = "MemoryScene";
// One cycle of the frame benchmark: the deal (slides, about 2 s), then a turn of two cards that do
// not match, turned up and back down; then the game is dealt afresh.
constexpr int kCycleFrames = 300;
constexpr int kFirstTapFrame = 130;
constexpr int kSecondTapFrame = 145;

struct Figures {
    std::vector<double> frameMs;
    // By whether rasters are kept on disk; the first load of each is a cold one, nothing cached.
    bench_support::SceneLoads loads[2];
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
    auto engine = bench_support::MakeGame(bench_support::ScratchFolder() / "data", {.draw = false});
    Figures& f = figures();
    f.frameMs.reserve(state.max_iterations);
    int frame = kCycleFrames;
    for (auto _ : state) {
        if (frame == kCycleFrames) {
            engine->LoadSceneNow(kScene);
            frame = 0;
        }
        if (frame == kFirstTapFrame || frame == kSecondTapFrame) TapMismatch(*engine, frame);
        bench_support::RecordIteration(state, f.frameMs, bench_support::TimeFrame(*engine));
        ++frame;
    }
}
BENCHMARK(MemoryFrame)->Iterations(6000)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the empty scene, with unreferenced pictures released as a scene change does, to the memory
// game's first drawn frame. Its first iteration finds no raster cached; with the argument 1 the
// sprite cache keeps its rasters on disk, which the later loads read back.
void MemoryLoad(benchmark::State& state) {
    const int onDisk = static_cast<int>(state.range(0));
    auto engine = bench_support::MakeGame(
        bench_support::FreshFolder("memory-load"),
        {.spriteCache = onDisk ? bench_support::ScratchFolder() / "rasters" : std::filesystem::path()});
    bench_support::TimeSceneLoads(state, *engine, kScene, figures().loads[onDisk]);
}
BENCHMARK(MemoryLoad)->Arg(0)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    bench_support::KeepUserCachesInScratchFolder();
    bench_support::RunBenchmarks(argc, argv);

    const Figures& f = figures();
    bench_support::PrintFigure("memory_frame_ms", Median(f.frameMs), 4);
    bench_support::PrintFigure("memory_load_ms", Median(f.loads[1].laterMs), 3);
    bench_support::PrintFigure("memory_load_first_launch_ms", f.loads[0].firstMs, 3);
    bench_support::PrintFigure("memory_load_without_disk_cache_ms", Median(f.loads[0].laterMs), 3);
    return 0;
}
