// What the race costs in the real game: a headless frame of "RaceScene" mid-race (three cars, every
// hook, silent audio, no drawing), the same frame drawn by the software renderer at 1280 × 720, and
// loading the scene up to its first drawn frame with the rasters read back from the disk cache.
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
#include "core/progress/user_data.h"
#include "minigames/race/frame/race_car_controller.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/services/install_services.h"
#include "race/allocation_count.h"
#include "scenes/game_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kRace = "RaceScene";
// The cars start 7 s in; by 12 s every car is under way and the camera follows. A race is run afresh
// before the player's car nears the finish line (at 130), so every sample is of racing.
constexpr double kSecondsBeforeSampling = 12;
constexpr float kLastSampledX = 110;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

std::filesystem::path ScratchFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hillhop-bench-race-" + std::to_string(getpid()));
    return folder;
}

std::unique_ptr<platform::Engine> MakeHeadlessGame() {
    auto engine = std::make_unique<platform::Engine>(platform::EngineConfig{ScratchFolder() / "data", {}, 1});
    platform::InstallServices(*engine, {.openLinks = false, .analyticsToFile = false});
    app::InstallGame(*engine);
    app::AddEngineSystems(*engine, {.draw = false, .audio = "silent"});
    return engine;
}

class Race {
  public:
    explicit Race(std::unique_ptr<platform::Engine> engine) : engine_(std::move(engine)) {
        core::UserData::ResetForTests();
        core::UserData::Create();
    }
    ~Race() {
        engine_.reset();
        core::UserData::ResetForTests();
    }
    platform::Engine& engine() { return *engine_; }

    // Loads the race afresh and runs it until every car is under way.
    bool Start(benchmark::State& state) {
        if (!engine_->LoadSceneNow(kRace)) {
            state.SkipWithError("the race does not load");
            return false;
        }
        const double until = engine_->time().time() + kSecondsBeforeSampling;
        while (engine_->time().time() < until) engine_->RunFrame(bench_game::kFrameSeconds);
        player_ = nullptr;
        for (auto* car : engine_->FindObjectsOfType<minigames::race::RaceCarController>()) {
            if (car->isPlayerCar) player_ = car;
        }
        if (!player_ || !player_->moving) {
            state.SkipWithError("the player's car is not racing");
            return false;
        }
        return true;
    }
    bool NearTheFinish() const { return player_->transform().position().x > kLastSampledX; }

  private:
    std::unique_ptr<platform::Engine> engine_;
    minigames::race::RaceCarController* player_ = nullptr;
};

struct Figures {
    std::vector<double> frameMs, renderMs;
    long headlessFrameAllocations = 0;
    std::vector<double> loadMs;
    double coldLoadMs = -1;
};

Figures& figures() {
    static Figures f;
    return f;
}

// From the empty scene, with unreferenced pictures released as the menus do before a minigame, to the
// race's first drawn frame; its first iteration finds no raster cached, later ones read the disk cache.
void RaceLoad(benchmark::State& state) {
    Race race(bench_game::MakeGame(ScratchFolder() / "data", ScratchFolder() / "rasters"));
    Figures& f = figures();
    for (auto _ : state) {
        race.engine().LoadSceneNow("Empty");
        race.engine().RunFrame(bench_game::kFrameSeconds);
        race.engine().ReleaseUnusedResources();
        const auto start = Clock::now();
        if (!race.engine().LoadSceneNow(kRace)) {
            state.SkipWithError("the race does not load");
            return;
        }
        race.engine().RunFrame(bench_game::kFrameSeconds);
        const double ms = bench_game::MsSince(start);
        if (f.coldLoadMs < 0) {
            f.coldLoadMs = ms;
        } else {
            f.loadMs.push_back(ms);
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(RaceLoad)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void Frames(benchmark::State& state, Race& race, std::vector<double>& samples, long* allocated = nullptr) {
    if (!race.Start(state)) return;
    samples.reserve(state.max_iterations);
    for (auto _ : state) {
        const long before = allocations;
        countingAllocations = allocated != nullptr;
        const auto start = Clock::now();
        race.engine().RunFrame(bench_game::kFrameSeconds);
        const double ms = bench_game::MsSince(start);
        countingAllocations = false;
        if (allocated) *allocated += allocations - before;
        samples.push_back(ms);
        state.SetIterationTime(ms / 1000);
        if (race.NearTheFinish() && !race.Start(state)) return;
    }
}

void RaceFrame(benchmark::State& state) {
    Race race(MakeHeadlessGame());
    Frames(state, race, figures().frameMs, &figures().headlessFrameAllocations);
}
BENCHMARK(RaceFrame)->Iterations(6000)->UseManualTime()->Unit(benchmark::kMillisecond);

void RaceRenderedFrame(benchmark::State& state) {
    Race race(bench_game::MakeGame(ScratchFolder() / "data"));
    Frames(state, race, figures().renderMs);
}
BENCHMARK(RaceRenderedFrame)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);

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

    // Medians: the machine is shared, and a neighbour's burst should not move the figures.
    const Figures& f = figures();
    std::printf("FIGURE race_frame_ms %.4f\n", Median(f.frameMs));
    // Per frame, over every sampled headless frame (jumps, hits and pick-ups start routines and tweens,
    // which allocate; cruising frames do not).
    std::printf("FIGURE race_frame_allocations %.3f\n",
                f.frameMs.empty() ? 0.0 : static_cast<double>(f.headlessFrameAllocations) / f.frameMs.size());
    std::printf("FIGURE race_render_ms %.3f\n", Median(f.renderMs));
    std::printf("FIGURE race_load_ms %.3f\n", Median(f.loadMs));
    std::printf("FIGURE race_load_first_launch_ms %.3f\n", f.coldLoadMs);
    return 0;
}
