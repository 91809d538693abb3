// What a driving level costs in the real game, as the executable assembles it: a headless frame of
// "KidsRoomLevel1" with the gas held, against the Box2D step of the very world it plays in; the same
// frame drawn by the software renderer at 1280 × 720; and loading the level up to its first frame.
#include <benchmark/benchmark.h>
#include <box2d/b2_world.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "levels/car/car_input.h"
#include "levels/frame/level_end.h"
#include "platform/base/log.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/system.h"
#include "platform/scene/time.h"
#include "support/benchmark_program.h"
#include "support/game.h"
#include "support/scene_loads.h"
#include "support/scratch_folder.h"
#include "support/statistics.h"
#include "support/timing.h"

namespace {

using bench_support::Clock;
using bench_support::Median;
using bench_support::MsSince;

constexpr const char* kLevel = "KidsRoomLevel1";
constexpr float kStep = platform::Time::kFixedDeltaTime;
constexpr float kDrawnFrameSeconds = bench_support::kFrameSeconds;
// The car is found by its pedals 0.3 s into the level; a second later it is under way.
constexpr double kSecondsBeforeGas = 0.5;
constexpr double kSecondsOfRunUp = 1;
// A drive is restarted well before the finish (about 30 s away) so every sample is of driving.
constexpr double kLongestDriveSeconds = 20;

// Brackets the drawing systems: one is added before the game's systems and one after, and each
// frame's Draw hooks run in that order.
class DrawClock final : public platform::System {
  public:
    DrawClock(Clock::time_point* start, double* lastMs) : start_(start), lastMs_(lastMs) {}
    void Draw(platform::Engine&) override {
        if (lastMs_) {
            *lastMs_ = MsSince(*start_);
        } else {
            *start_ = Clock::now();
        }
    }

  private:
    Clock::time_point* start_;
    double* lastMs_;
};

// The game as `hillhop --headless` builds it, with or without the software-rendered display.
class Game {
  public:
    // `rasterFolder`: where the sprite cache keeps its rasters on disk, as the game does between runs;
    // empty keeps them in memory only.
    explicit Game(bool draw, const std::filesystem::path& rasterFolder = {})
        : engine_(bench_support::MakeGameWithoutSystems(bench_support::ScratchFolder() / "data")) {
        engine_->AddSystem<DrawClock>(&drawStart_, nullptr);
        bench_support::AddGameSystems(*engine_, {.draw = draw, .spriteCache = rasterFolder});
        engine_->AddSystem<DrawClock>(&drawStart_, &drawMs_);
    }

    platform::Engine& engine() { return *engine_; }
    b2World& world() { return engine_->Get<platform::PhysicsWorld>().box2d(); }
    double lastDrawMs() const { return drawMs_; }

    // Loads the level afresh and holds the gas; false (with the reason on the benchmark) if the car
    // cannot be driven.
    bool StartDrive(benchmark::State& state, float frameSeconds) {
        if (!engine_->LoadSceneNow(kLevel)) {
            state.SkipWithError("the level does not load");
            return false;
        }
        Run(kSecondsBeforeGas, frameSeconds);
        auto* pedals = engine_->FindObjectOfType<levels::CarInput>();
        if (!pedals || !pedals->carController) {
            state.SkipWithError("the level's pedals found no car");
            return false;
        }
        pedals->Gas();
        Run(kSecondsOfRunUp, frameSeconds);
        driveStart_ = engine_->time().time();
        return true;
    }

    bool DriveOver() {
        const auto* end = engine_->FindObjectOfType<levels::LevelEnd>();
        return !end || end->finished || engine_->time().time() - driveStart_ > kLongestDriveSeconds;
    }

  private:
    void Run(double seconds, float frameSeconds) {
        const double until = engine_->time().time() + seconds;
        while (engine_->time().time() < until) engine_->RunFrame(frameSeconds);
    }

    bench_support::FreshProgressRecord progress_;
    std::unique_ptr<platform::Engine> engine_;
    Clock::time_point drawStart_;
    double drawMs_ = 0;
    double driveStart_ = 0;
};

struct Figures {
    std::vector<double> frameMs, box2dStepMs, stepInFrameMs, renderMs, drawMs;
    // By whether rasters are kept on disk; the first load of each is a cold one, nothing cached.
    bench_support::SceneLoads loads[2];
};

Figures& figures() {
    static Figures f;
    return f;
}

// From the empty scene, with unreferenced pictures released as the menus do before a level, to the
// level's first drawn frame. It runs first, so its first iteration finds no raster cached. With the
// argument 1 the sprite cache keeps its rasters on disk, which later starts and loads read back.
void LevelLoad(benchmark::State& state) {
    const int onDisk = static_cast<int>(state.range(0));
    Game game(true, onDisk ? bench_support::ScratchFolder() / "rasters" : std::filesystem::path());
    bench_support::TimeSceneLoads(state, game.engine(), kLevel, figures().loads[onDisk]);
}
BENCHMARK(LevelLoad)->Arg(0)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each iteration: one frame of the game owing exactly one physics step, then one Box2D step of the
// same world alone, so both see the same car, ground, bones and contacts at the same moment.
void LevelFrameAgainstBox2dStep(benchmark::State& state) {
    Game game(false);
    if (!game.StartDrive(state, kStep)) return;
    Figures& f = figures();
    f.frameMs.reserve(state.max_iterations);
    f.box2dStepMs.reserve(state.max_iterations);
    f.stepInFrameMs.reserve(state.max_iterations);
    for (auto _ : state) {
        const double frameMs = bench_support::TimeFrame(game.engine(), kStep);
        f.stepInFrameMs.push_back(game.world().GetProfile().step);

        const auto start = Clock::now();
        game.world().Step(kStep, platform::PhysicsWorld::kVelocityIterations,
                          platform::PhysicsWorld::kPositionIterations);
        const double stepMs = MsSince(start);

        f.box2dStepMs.push_back(stepMs);
        bench_support::RecordIteration(state, f.frameMs, frameMs);
        if (game.DriveOver() && !game.StartDrive(state, kStep)) return;
    }
    state.counters["box2d_step_ms"] = Median(f.box2dStepMs);
}
BENCHMARK(LevelFrameAgainstBox2dStep)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMillisecond);

void LevelRenderedFrame(benchmark::State& state) {
    Game game(true);
    if (!game.StartDrive(state, kDrawnFrameSeconds)) return;
    Figures& f = figures();
    f.renderMs.reserve(state.max_iterations);
    f.drawMs.reserve(state.max_iterations);
    for (auto _ : state) {
        bench_support::RecordIteration(state, f.renderMs,
                                       bench_support::TimeFrame(game.engine(), kDrawnFrameSeconds));
        f.drawMs.push_back(game.lastDrawMs());
        if (game.DriveOver() && !game.StartDrive(state, kDrawnFrameSeconds)) return;
    }
    state.counters["draw_ms"] = Median(f.drawMs);
}
BENCHMARK(LevelRenderedFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    bench_support::KeepUserCachesInScratchFolder();
    bench_support::RunBenchmarks(argc, argv);

    const Figures& f = figures();
    const double frameMs = Median(f.frameMs);
    const double stepMs = Median(f.box2dStepMs);
    bench_support::PrintFigure("level_frame_ms", frameMs, 4);
    bench_support::PrintFigure("level_box2d_step_ms", stepMs, 4);
    // The few frames that store a landed coin's balance weigh on the mean, not on the median.
    bench_support::PrintFigure("level_frame_mean_ms", bench_support::Mean(f.frameMs), 4);
    bench_support::PrintFigure("level_box2d_step_in_frame_ms", Median(f.stepInFrameMs), 4);
    bench_support::PrintFigure("level_frame_ratio", stepMs > 0 ? frameMs / stepMs : 0.0, 3);
    bench_support::PrintFigure("level_render_ms", Median(f.renderMs), 3);
    bench_support::PrintFigure("level_draw_ms", Median(f.drawMs), 3);
    // The game keeps its rasters on disk, so every level load after the very first launch reads them
    // back; the first launch rasterises everything.
    bench_support::PrintFigure("level_load_ms", Median(f.loads[1].laterMs), 3);
    bench_support::PrintFigure("level_load_first_launch_ms", f.loads[0].firstMs, 3);
    bench_support::PrintFigure("level_load_without_disk_cache_ms", Median(f.loads[0].laterMs), 3);
    return 0;
}
