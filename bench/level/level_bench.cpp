// What a driving level costs in the real game, as the executable assembles it: a headless frame of
// "KidsRoomLevel1" with the gas held, against the Box2D step of the very world it plays in; the same
// frame drawn by the software renderer at 1280 × 720; and loading the level up to its first frame.
#include <benchmark/benchmark.h>
#include <box2d/b2_world.h>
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
#include "levels/car/car_input.h"
#include "levels/frame/level_end.h"
#include "platform/base/log.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/engine.h"
#include "platform/scene/system.h"
#include "platform/scene/time.h"
#include "platform/services/install_services.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLevel = "KidsRoomLevel1";
constexpr float kStep = platform::Time::kFixedDeltaTime;
constexpr float kDrawnFrameSeconds = 1.0f / 60.0f;  // what headless runs use
// The car is found by its pedals 0.3 s into the level; a second later it is under way.
constexpr double kSecondsBeforeGas = 0.5;
constexpr double kSecondsOfRunUp = 1;
// A drive is restarted well before the finish (about 30 s away) so every sample is of driving.
constexpr double kLongestDriveSeconds = 20;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

std::filesystem::path ScratchFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hillhop-bench-level-" + std::to_string(getpid()));
    return folder;
}

// Brackets the drawing systems: one is added before the game's systems and one after, and each
// frame's Draw hooks run in that order.
class DrawClock final : public platform::System {
  public:
    DrawClock(Clock::time_point* start, double* lastMs) : start_(start), lastMs_(lastMs) {}
    void Draw(platform::Engine&) override {
        if (lastMs_) {
            *lastMs_ = MillisecondsSince(*start_);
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
        : engine_(
              std::make_unique<platform::Engine>(platform::EngineConfig{ScratchFolder() / "data", {}, 1})) {
        platform::InstallServices(*engine_, {.openLinks = false, .analyticsToFile = false});
        app::InstallGame(*engine_);
        engine_->AddSystem<DrawClock>(&drawStart_, nullptr);
        app::AddEngineSystems(*engine_, {.draw = draw,
                                         .headless = true,
                                         .width = 1280,
                                         .height = 720,
                                         .spriteCacheFolder = rasterFolder});
        engine_->AddSystem<DrawClock>(&drawStart_, &drawMs_);
        core::UserData::ResetForTests();
        core::UserData::Create();
    }
    ~Game() {
        engine_.reset();
        core::UserData::ResetForTests();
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

    std::unique_ptr<platform::Engine> engine_;
    Clock::time_point drawStart_;
    double drawMs_ = 0;
    double driveStart_ = 0;
};

struct Figures {
    std::vector<double> frameMs, box2dStepMs, stepInFrameMs, renderMs, drawMs;
    // By whether rasters are kept on disk; the first load of each is a cold one, nothing cached.
    std::vector<double> loadMs[2];
    double coldLoadMs[2] = {-1, -1};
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
    Game game(true, onDisk ? ScratchFolder() / "rasters" : std::filesystem::path());
    Figures& f = figures();
    for (auto _ : state) {
        game.engine().LoadSceneNow("Empty");
        game.engine().RunFrame(kDrawnFrameSeconds);
        game.engine().ReleaseUnusedResources();
        const auto start = Clock::now();
        if (!game.engine().LoadSceneNow(kLevel)) {
            state.SkipWithError("the level does not load");
            return;
        }
        game.engine().RunFrame(kDrawnFrameSeconds);
        const double ms = MillisecondsSince(start);
        if (f.coldLoadMs[onDisk] < 0) {
            f.coldLoadMs[onDisk] = ms;
        } else {
            f.loadMs[onDisk].push_back(ms);
        }
        state.SetIterationTime(ms / 1000);
    }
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
        auto start = Clock::now();
        game.engine().RunFrame(kStep);
        const double frameMs = MillisecondsSince(start);
        f.stepInFrameMs.push_back(game.world().GetProfile().step);

        start = Clock::now();
        game.world().Step(kStep, platform::PhysicsWorld::kVelocityIterations,
                          platform::PhysicsWorld::kPositionIterations);
        const double stepMs = MillisecondsSince(start);

        f.frameMs.push_back(frameMs);
        f.box2dStepMs.push_back(stepMs);
        state.SetIterationTime(frameMs / 1000);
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
        const auto start = Clock::now();
        game.engine().RunFrame(kDrawnFrameSeconds);
        const double ms = MillisecondsSince(start);
        f.renderMs.push_back(ms);
        f.drawMs.push_back(game.lastDrawMs());
        state.SetIterationTime(ms / 1000);
        if (game.DriveOver() && !game.StartDrive(state, kDrawnFrameSeconds)) return;
    }
    state.counters["draw_ms"] = Median(f.drawMs);
}
BENCHMARK(LevelRenderedFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    const double frameMs = Median(f.frameMs);
    const double stepMs = Median(f.box2dStepMs);
    std::printf("FIGURE level_frame_ms %.4f\n", frameMs);
    std::printf("FIGURE level_box2d_step_ms %.4f\n", stepMs);
    // The few frames that store a landed coin's balance weigh on the mean, not on the median.
    std::printf("FIGURE level_frame_mean_ms %.4f\n", Mean(f.frameMs));
    std::printf("FIGURE level_box2d_step_in_frame_ms %.4f\n", Median(f.stepInFrameMs));
    std::printf("FIGURE level_frame_ratio %.3f\n", stepMs > 0 ? frameMs / stepMs : 0.0);
    std::printf("FIGURE level_render_ms %.3f\n", Median(f.renderMs));
    std::printf("FIGURE level_draw_ms %.3f\n", Median(f.drawMs));
    // The game keeps its rasters on disk, so every level load after the very first launch reads them
    // back; the first launch rasterises everything.
    std::printf("FIGURE level_load_ms %.3f\n", Median(f.loadMs[1]));
    std::printf("FIGURE level_load_first_launch_ms %.3f\n", f.coldLoadMs[0]);
    std::printf("FIGURE level_load_without_disk_cache_ms %.3f\n", Median(f.loadMs[0]));
    return 0;
}
