// What the race costs in the real game: a headless frame of "RaceScene" mid-race (three cars, every
// hook, silent audio, no drawing), the same frame drawn by the software renderer at 1280 × 720, and
// loading the scene up to its first drawn frame with the rasters read back from the disk cache.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "minigames/race/frame/race_car_controller.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "race/allocation_count.h"
#include "support/benchmark_program.h"
#include "support/game.h"
#include "support/scene_loads.h"
#include "support/scratch_folder.h"
#include "support/statistics.h"

namespace {

using bench_support::Median;

constexpr const char* kRace = "RaceScene";
// The cars start 7 s in; by 12 s every car is under way and the camera follows. A race is run afresh
// before the player's car nears the finish line (at 130), so every sample is of racing.
constexpr double kSecondsBeforeSampling = 12;
constexpr float kLastSampledX = 110;

std::filesystem::path DataFolder() {
    return bench_support::ScratchFolder() / "data";
}

class Race {
  public:
    explicit Race(std::unique_ptr<platform::Engine> engine) : engine_(std::move(engine)) {}
    platform::Engine& engine() { return *engine_; }

    // Loads the race afresh and runs it until every car is under way.
    bool Start(benchmark::State& state) {
        if (!engine_->LoadSceneNow(kRace)) {
            state.SkipWithError("the race does not load");
            return false;
        }
        const double until = engine_->time().time() + kSecondsBeforeSampling;
        while (engine_->time().time() < until) engine_->RunFrame(bench_support::kFrameSeconds);
        player_ = minigames::race::RaceCarController::FindPlayerCar(*engine_);
        if (!player_ || !player_->moving) {
            state.SkipWithError("the player's car is not racing");
            return false;
        }
        return true;
    }
    bool NearTheFinish() const { return player_->transform().position().x > kLastSampledX; }

  private:
    bench_support::FreshProgressRecord progress_;
    std::unique_ptr<platform::Engine> engine_;
    minigames::race::RaceCarController* player_ = nullptr;
};

struct Figures {
    std::vector<double> frameMs, renderMs;
    long headlessFrameAllocations = 0;
    bench_support::SceneLoads loads;
};

Figures& figures() {
    static Figures f;
    return f;
}

// From the empty scene, with unreferenced pictures released as the menus do before a minigame, to the
// race's first drawn frame; its first iteration finds no raster cached, later ones read the disk cache.
void RaceLoad(benchmark::State& state) {
    Race race(
        bench_support::MakeGame(DataFolder(), {.spriteCache = bench_support::ScratchFolder() / "rasters"}));
    bench_support::TimeSceneLoads(state, race.engine(), kRace, figures().loads);
}
BENCHMARK(RaceLoad)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void Frames(benchmark::State& state, Race& race, std::vector<double>& samples, long* allocated = nullptr) {
    if (!race.Start(state)) return;
    samples.reserve(state.max_iterations);
    for (auto _ : state) {
        const long before = allocations;
        countingAllocations = allocated != nullptr;
        const double ms = bench_support::TimeFrame(race.engine());
        countingAllocations = false;
        if (allocated) *allocated += allocations - before;
        bench_support::RecordIteration(state, samples, ms);
        if (race.NearTheFinish() && !race.Start(state)) return;
    }
}

void RaceFrame(benchmark::State& state) {
    Race race(bench_support::MakeGame(DataFolder(), {.draw = false}));
    Frames(state, race, figures().frameMs, &figures().headlessFrameAllocations);
}
BENCHMARK(RaceFrame)->Iterations(6000)->UseManualTime()->Unit(benchmark::kMillisecond);

void RaceRenderedFrame(benchmark::State& state) {
    Race race(bench_support::MakeGame(DataFolder()));
    Frames(state, race, figures().renderMs);
}
BENCHMARK(RaceRenderedFrame)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    bench_support::KeepUserCachesInScratchFolder();
    bench_support::RunBenchmarks(argc, argv);

    const Figures& f = figures();
    bench_support::PrintFigure("race_frame_ms", Median(f.frameMs), 4);
    // Per frame, over every sampled headless frame (jumps, hits and pick-ups start routines and tweens,
    // which allocate; cruising frames do not).
    bench_support::PrintFigure(
        "race_frame_allocations",
        f.frameMs.empty() ? 0.0 : static_cast<double>(f.headlessFrameAllocations) / f.frameMs.size(), 3);
    bench_support::PrintFigure("race_render_ms", Median(f.renderMs), 3);
    bench_support::PrintFigure("race_load_ms", Median(f.loads.laterMs), 3);
    bench_support::PrintFigure("race_load_first_launch_ms", f.loads.firstMs, 3);
    return 0;
}
