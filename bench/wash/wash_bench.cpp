// What the car wash costs in the real game, as the executable assembles it: a headless frame of
// "WashingScene" while a tool is dragged over the car and its effects run; the same frame drawn by
// the software renderer at 1280 × 720; and loading the scene up to its first drawn frame with the
// rasters already on disk, as every visit after the first launch finds them.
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
#include "minigames/wash/frame/tool_controller.h"
#include "minigames/wash/frame/wash_autopilot.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/services/install_services.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kScene = "WashingScene";
constexpr float kFrameSeconds = 1.0f / 60.0f;
// A wash runs about 80 s; this is longer, so a sample never waits for a tool forever.
constexpr int kMostFramesBetweenSamples = 60 * 120;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

std::filesystem::path ScratchFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hillhop-bench-wash-" + std::to_string(getpid()));
    return folder;
}

// The game as `hillhop --headless --autopilot` builds it, with or without the software-rendered display.
class Game {
  public:
    explicit Game(bool draw, const std::filesystem::path& rasterFolder = {})
        : engine_(
              std::make_unique<platform::Engine>(platform::EngineConfig{ScratchFolder() / "data", {}, 1})) {
        platform::InstallServices(*engine_, {.openLinks = false, .analyticsToFile = false});
        app::InstallGame(*engine_);
        app::AddEngineSystems(*engine_, {.draw = draw,
                                         .headless = true,
                                         .width = 1280,
                                         .height = 720,
                                         .spriteCacheFolder = rasterFolder});
    }
    platform::Engine& engine() { return *engine_; }

    // Runs frames until the autopilot holds a tool; false if none is held in time.
    bool RunUntilAToolIsHeld() {
        for (int frame = 0; frame < kMostFramesBetweenSamples; ++frame) {
            if (AToolIsHeld()) return true;
            if (engine_->sceneName() != kScene) engine_->LoadSceneNow(kScene);
            engine_->RunFrame(kFrameSeconds);
        }
        return false;
    }
    bool AToolIsHeld() const {
        for (const auto* tool : engine_->FindObjectsOfType<minigames::wash::ToolController>()) {
            if (tool->touched) return true;
        }
        return false;
    }

  private:
    std::unique_ptr<platform::Engine> engine_;
};

struct Figures {
    std::vector<double> frameMs, renderMs, loadMs;
};

Figures& figures() {
    static Figures f;
    return f;
}

// The autopilot washes one car per run, so each game washes its first visit and is then made anew.
void DraggedFrames(benchmark::State& state, bool draw, std::vector<double>& samples) {
    auto game = std::make_unique<Game>(draw);
    minigames::wash::AddWashAutopilot(game->engine());
    game->engine().LoadSceneNow(kScene);
    for (auto _ : state) {
        if (!game->RunUntilAToolIsHeld()) {
            game = std::make_unique<Game>(draw);
            minigames::wash::AddWashAutopilot(game->engine());
            game->engine().LoadSceneNow(kScene);
            if (!game->RunUntilAToolIsHeld()) {
                state.SkipWithError("the autopilot never held a tool");
                return;
            }
        }
        const auto start = Clock::now();
        game->engine().RunFrame(kFrameSeconds);
        const double ms = MillisecondsSince(start);
        samples.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
}

void WashLoad(benchmark::State& state) {
    Game game(true, ScratchFolder() / "rasters");
    bool cold = true;
    for (auto _ : state) {
        game.engine().LoadSceneNow("Empty");
        game.engine().RunFrame(kFrameSeconds);
        game.engine().ReleaseUnusedResources();
        const auto start = Clock::now();
        game.engine().LoadSceneNow(kScene);
        game.engine().RunFrame(kFrameSeconds);
        const double ms = MillisecondsSince(start);
        // The very first load rasterises everything; the game keeps the rasters on disk after it.
        if (!cold) figures().loadMs.push_back(ms);
        cold = false;
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(WashLoad)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void WashFrame(benchmark::State& state) {
    DraggedFrames(state, false, figures().frameMs);
}
BENCHMARK(WashFrame)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMillisecond);

void WashRenderedFrame(benchmark::State& state) {
    DraggedFrames(state, true, figures().renderMs);
}
BENCHMARK(WashRenderedFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    platform::log::SetStderrEnabled(false);
    // Rasters go to a cache of this run's own, so no user's cache is touched.
    setenv("XDG_CACHE_HOME", (ScratchFolder() / "cache").c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(ScratchFolder());

    const Figures& f = figures();
    // Medians: the machine is shared, and a neighbour's burst should not move the figures.
    std::printf("FIGURE wash_frame_ms %.4f\n", Median(f.frameMs));
    std::printf("FIGURE wash_render_ms %.3f\n", Median(f.renderMs));
    std::printf("FIGURE wash_load_ms %.3f\n", Median(f.loadMs));
    return 0;
}
