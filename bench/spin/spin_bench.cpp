// How fast the daily spin wheel opens: building "DailySpin" and drawing its first frame in software at
// 1280 × 720, with the pictures earlier starts kept on disk (as on every start after the first), and
// without them (the very first launch) for comparison.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "scenes/game_process.h"

namespace {

constexpr int kLoadRuns = 9;

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// From the main menu, as a child reaches the wheel: the menu's own pictures are already drawn.
double SpinLoadMs(const std::filesystem::path& spriteCache) {
    std::vector<double> samples;
    for (int run = 0; run < kLoadRuns; ++run) {
        auto engine = bench_game::MakeGame(bench_game::FreshDataDir("spin-load"), spriteCache);
        engine->LoadSceneNow("MainMenu");
        bench_game::RunFrames(*engine, 30);
        const auto start = std::chrono::steady_clock::now();
        engine->LoadSceneNow("DailySpin");
        engine->RunFrame(bench_game::kFrameSeconds);
        samples.push_back(bench_game::MsSince(start));
    }
    return Median(samples);
}

}  // namespace

int main() {
    platform::log::SetStderrEnabled(false);
    const auto spriteCache = bench_game::FreshDataDir("spin-sprite-cache");
    SpinLoadMs(spriteCache);  // fills the cache, as the first start does
    const double cached = SpinLoadMs(spriteCache);
    const double firstLaunch = SpinLoadMs({});
    std::printf("DailySpin load and first frame: later starts %.2f ms, first launch %.2f ms\n", cached,
                firstLaunch);
    std::printf("FIGURE spin_load_ms %.2f\n", cached);
    return 0;
}
