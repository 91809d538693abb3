// What the car wash costs in the real game, as the executable assembles it: a headless frame of
// "WashingScene" while a tool is dragged over the car and its effects run; the same frame drawn by
// the software renderer at 1280 × 720; and loading the scene up to its first drawn frame with the
// rasters already on disk, as every visit after the first launch finds them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "minigames/wash/frame/tool_controller.h"
#include "minigames/wash/frame/wash_autopilot.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "support/benchmark_program.h"
#include "support/game.h"
#include "support/scene_loads.h"
#include "support/scratch_folder.h"
#include "support/statistics.h"

namespace {

using bench_support::Median;

constexpr const char* kScene = "WashingScene";
// A wash runs about 80 s; this is longer, so a sample never waits for a tool forever.
constexpr int kMostFramesBetweenSamples = 60 * 120;

// The game as `hillhop --headless --autopilot` builds it, with or without the software-rendered display.
class Game {
  public:
    explicit Game(bool draw, const std::filesystem::path& rasterFolder = {})
        : engine_(bench_support::MakeGame(bench_support::ScratchFolder() / "data",
                                          {.draw = draw, .spriteCache = rasterFolder})) {}
    platform::Engine& engine() { return *engine_; }

    // Runs frames until the autopilot holds a tool; false if none is held in time.
    bool RunUntilAToolIsHeld() {
        for (int frame = 0; frame < kMostFramesBetweenSamples; ++frame) {
            if (AToolIsHeld()) return true;
            if (engine_->sceneName() != kScene) engine_->LoadSceneNow(kScene);
            engine_->RunFrame(bench_support::kFrameSeconds);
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
    std::vector<double> frameMs, renderMs;
    bench_support::SceneLoads loads;
};

Figures& figures() {
    static Figures f;
    return f;
}

// A game on its first visit to the wash, with the autopilot to wash the car.
std::unique_ptr<Game> WashingGame(bool draw) {
    auto game = std::make_unique<Game>(draw);
    minigames::wash::AddWashAutopilot(game->engine());
    game->engine().LoadSceneNow(kScene);
    return game;
}

// The autopilot washes one car per run, so each game washes its first visit and is then made anew.
void DraggedFrames(benchmark::State& state, bool draw, std::vector<double>& samples) {
    auto game = WashingGame(draw);
    for (auto _ : state) {
        if (!game->RunUntilAToolIsHeld()) {
            game = WashingGame(draw);
            if (!game->RunUntilAToolIsHeld()) {
                state.SkipWithError("the autopilot never held a tool");
                return;
            }
        }
        bench_support::RecordIteration(state, samples, bench_support::TimeFrame(game->engine()));
    }
}

// The very first load rasterises everything; the game keeps the rasters on disk after it.
void WashLoad(benchmark::State& state) {
    Game game(true, bench_support::ScratchFolder() / "rasters");
    bench_support::TimeSceneLoads(state, game.engine(), kScene, figures().loads);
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
    bench_support::KeepUserCachesInScratchFolder();
    bench_support::RunBenchmarks(argc, argv);

    const Figures& f = figures();
    bench_support::PrintFigure("wash_frame_ms", Median(f.frameMs), 4);
    bench_support::PrintFigure("wash_render_ms", Median(f.renderMs), 3);
    bench_support::PrintFigure("wash_load_ms", Median(f.loads.laterMs), 3);
    return 0;
}
