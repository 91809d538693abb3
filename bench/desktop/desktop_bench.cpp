// Smooth frames as a player meets them, in the game as the executable assembles it with the software
// renderer at 1280 × 720 and a raster cache of its own that starts empty (a first launch):
// - level_frame_p99_ms: the 99th percentile of whole frames over 60 s of "KidsRoomLevel1" driven by
//   the autopilot, from the level's first frame on;
// - first_frame_after_load_ms: the longest frame right after a scene load, over every scene of the
//   scene table loaded in turn as a frame's request, the way buttons load them, once the rasters
//   of earlier runs are on disk (every launch but the very first); the first launch's figure beside.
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
#include "levels/frame/autopilot.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/services/install_services.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLevel = "KidsRoomLevel1";
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kDriveFrames = 60 * 60;

std::filesystem::path ScratchFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hillhop-bench-desktop-" + std::to_string(getpid()));
    return folder;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

double TimedFrame(platform::Engine& engine) {
    const auto start = Clock::now();
    engine.RunFrame(kFrameSeconds);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A fresh game with a data folder and a raster cache nobody has used yet.
class Game {
  public:
    explicit Game(const std::string& name)
        : folder_(ScratchFolder() / name),
          engine_(std::make_unique<platform::Engine>(platform::EngineConfig{folder_ / "data", {}, 1})) {
        platform::InstallServices(*engine_, {.openLinks = false, .analyticsToFile = false});
        app::InstallGame(*engine_);
        app::AddEngineSystems(*engine_, {.draw = true,
                                         .headless = true,
                                         .width = 1280,
                                         .height = 720,
                                         .spriteCacheFolder = folder_ / "sprite-cache"});
        core::UserData::ResetForTests();
        core::UserData::Create();
    }
    ~Game() {
        engine_.reset();
        core::UserData::ResetForTests();
    }
    platform::Engine& engine() { return *engine_; }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<platform::Engine> engine_;
};

struct LoadPass {
    std::vector<double> framesAfterLoad;
    double longestLoadFrameMs = 0;
    std::string slowestScene;
    double Longest() const {
        return framesAfterLoad.empty() ? 0
                                       : *std::max_element(framesAfterLoad.begin(), framesAfterLoad.end());
    }
};

struct Figures {
    std::vector<double> levelFrames;
    LoadPass firstLaunch, later;
};

Figures& figures() {
    static Figures f;
    return f;
}

void LevelFrames(benchmark::State& state) {
    for (auto _ : state) {
        Game game("level" + std::to_string(figures().levelFrames.size()));
        levels::AddAutopilot(game.engine());
        if (!game.engine().LoadSceneNow(kLevel)) {
            state.SkipWithError("the level does not load");
            return;
        }
        for (int frame = 0; frame < kDriveFrames; ++frame) {
            const double ms = TimedFrame(game.engine());
            figures().levelFrames.push_back(ms);
        }
        state.SetIterationTime(Percentile(figures().levelFrames, 0.99) / 1000);
    }
}
BENCHMARK(LevelFrames)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every scene in turn; the game's folder (and so its raster cache on disk) is kept between passes.
void LoadEveryScene(LoadPass& pass) {
    Game game("loads");
    auto& engine = game.engine();
    engine.LoadSceneNow(engine.sceneTable().NameAt(0));
    TimedFrame(engine);
    for (int i = 0; i < engine.sceneTable().size(); ++i) {
        const std::string& scene = engine.sceneTable().NameAt(i);
        engine.LoadScene(scene);
        pass.longestLoadFrameMs = std::max(pass.longestLoadFrameMs, TimedFrame(engine));
        const double first = TimedFrame(engine);
        if (first > pass.Longest()) pass.slowestScene = scene;
        pass.framesAfterLoad.push_back(first);
    }
}

void FramesAfterLoads(benchmark::State& state) {
    for (auto _ : state) {
        LoadEveryScene(figures().firstLaunch);
        LoadEveryScene(figures().later);
        state.SetIterationTime(figures().later.Longest() / 1000);
    }
}
BENCHMARK(FramesAfterLoads)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(ScratchFolder());

    const Figures& f = figures();
    std::printf("FIGURE level_frame_p99_ms %.3f\n", Percentile(f.levelFrames, 0.99));
    std::printf("FIGURE level_frame_median_ms %.3f\n", Percentile(f.levelFrames, 0.5));
    std::printf("FIGURE level_frame_max_ms %.3f\n", Percentile(f.levelFrames, 1));
    std::printf("FIGURE first_frame_after_load_ms %.3f\n", f.later.Longest());
    std::printf("# slowest: %s\n", f.later.slowestScene.c_str());
    // The very first launch rasterises every picture it meets from its SVG.
    std::printf("FIGURE first_frame_after_load_first_launch_ms %.3f\n", f.firstLaunch.Longest());
    std::printf("# slowest: %s\n", f.firstLaunch.slowestScene.c_str());
    // The frame that builds the next scene, for comparison (it still shows the old one).
    std::printf("FIGURE scene_load_frame_max_ms %.3f\n",
                std::max(f.firstLaunch.longestLoadFrameMs, f.later.longestLoadFrameMs));
    return 0;
}
