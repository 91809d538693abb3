// Smooth frames as a player meets them, in the game as the executable assembles it for a window
// without a GPU (SDL's software renderer, at 1280 × 720, on SDL's dummy video driver), with a raster
// cache of its own that starts empty (a first launch):
// - level_frame_p99_ms: the 99th percentile of whole frames over 60 s of "KidsRoomLevel1" driven by
//   the autopilot, from the level's first frame on; level_frame_max_ms the longest of them;
// - first_frame_after_load_ms: the longest frame right after a scene load, over every scene of the
//   scene table loaded in turn as a frame's request, the way buttons load them, once the rasters
//   of earlier runs are on disk (every launch but the very first); the first launch's figure beside;
// - scene_frame_max_ms: the longest frame, the frames that load a scene aside, of a first launch
//   played through every scene of the table in turn for a few seconds each, with the autopilots
//   playing the levels and minigames;
// - sprite_cache_mb: what that run left in its raster cache on disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/game/autopilots.h"
#include "levels/frame/autopilot.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "support/benchmark_program.h"
#include "support/game.h"
#include "support/scratch_folder.h"
#include "support/statistics.h"

namespace {

using bench_support::Percentile;
using bench_support::TimeFrame;

constexpr const char* kLevel = "KidsRoomLevel1";
constexpr int kDriveFrames = 60 * 60;
constexpr int kFramesPerScene = 4 * 60;
constexpr double kMegabyte = 1024.0 * 1024.0;

std::filesystem::path SpriteCacheOf(const std::string& name) {
    return bench_support::ScratchFolder() / name / "sprite-cache";
}

// A game in a window, with a data folder and a raster cache of its own under `name`, which nobody has
// used before the first game of that name.
class Game {
  public:
    explicit Game(const std::string& name)
        : engine_(bench_support::MakeGame(bench_support::ScratchFolder() / name / "data",
                                          {.spriteCache = SpriteCacheOf(name), .window = true})) {}
    platform::Engine& engine() { return *engine_; }

  private:
    bench_support::FreshProgressRecord progress_;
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
    double sceneFrameMaxMs = 0;
    std::string sceneOfTheMax;
    double spriteCacheMb = 0;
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
            const double ms = TimeFrame(game.engine());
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
    TimeFrame(engine);
    for (int i = 0; i < engine.sceneTable().size(); ++i) {
        const std::string& scene = engine.sceneTable().NameAt(i);
        engine.LoadScene(scene);
        pass.longestLoadFrameMs = std::max(pass.longestLoadFrameMs, TimeFrame(engine));
        const double first = TimeFrame(engine);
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

std::uintmax_t FolderBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) bytes += entry.file_size(error);
    }
    return bytes;
}

void FramesInEveryScene(benchmark::State& state) {
    for (auto _ : state) {
        Figures& f = figures();
        {
            Game game("every-scene");
            auto& engine = game.engine();
            app::AddAutopilots(engine);
            engine.LoadSceneNow(engine.sceneTable().NameAt(0));
            for (int i = 0; i < engine.sceneTable().size(); ++i) {
                engine.LoadScene(engine.sceneTable().NameAt(i));
                TimeFrame(engine);
                for (int frame = 0; frame < kFramesPerScene; ++frame) {
                    const int loads = engine.sceneLoadCount();
                    const std::string scene = engine.sceneName();
                    const double ms = TimeFrame(engine);
                    // An autopilot leaving its scene loads the next one: that frame is a load too.
                    if (engine.sceneLoadCount() != loads || ms <= f.sceneFrameMaxMs) continue;
                    f.sceneFrameMaxMs = ms;
                    f.sceneOfTheMax = scene + " frame " + std::to_string(frame);
                }
            }
        }
        // The game is gone, and with it the stores still being written.
        f.spriteCacheMb = static_cast<double>(FolderBytes(SpriteCacheOf("every-scene"))) / kMegabyte;
        state.SetIterationTime(f.sceneFrameMaxMs / 1000);
    }
}
BENCHMARK(FramesInEveryScene)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    bench_support::RunBenchmarks(argc, argv);

    const Figures& f = figures();
    bench_support::PrintFigure("level_frame_p99_ms", Percentile(f.levelFrames, 0.99), 3);
    bench_support::PrintFigure("level_frame_median_ms", Percentile(f.levelFrames, 0.5), 3);
    bench_support::PrintFigure("level_frame_max_ms", Percentile(f.levelFrames, 1), 3);
    bench_support::PrintFigure("first_frame_after_load_ms", f.later.Longest(), 3);
    std::printf("# slowest: %s\n", f.later.slowestScene.c_str());
    // The very first launch rasterises every picture it meets from its SVG.
    bench_support::PrintFigure("first_frame_after_load_first_launch_ms", f.firstLaunch.Longest(), 3);
    std::printf("# slowest: %s\n", f.firstLaunch.slowestScene.c_str());
    // The frame that builds the next scene, for comparison (it still shows the old one).
    bench_support::PrintFigure("scene_load_frame_max_ms",
                               std::max(f.firstLaunch.longestLoadFrameMs, f.later.longestLoadFrameMs), 3);
    bench_support::PrintFigure("scene_frame_max_ms", f.sceneFrameMaxMs, 3);
    std::printf("# slowest: %s\n", f.sceneOfTheMax.c_str());
    bench_support::PrintFigure("sprite_cache_mb", f.spriteCacheMb, 2);
    return 0;
}
