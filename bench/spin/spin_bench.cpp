// How fast the daily spin wheel opens: building "DailySpin" and drawing its first frame in software at
// 1280 × 720, with the pictures earlier starts kept on disk (as on every start after the first), and
// without them (the very first launch) for comparison.
#include <cstdio>
#include <filesystem>

#include "platform/base/log.h"
#include "support/benchmark_program.h"
#include "support/scene_loads.h"
#include "support/scratch_folder.h"

namespace {

constexpr int kLoadRuns = 9;

// From the main menu, as a child reaches the wheel: the menu's own pictures are already drawn.
double SpinLoadMs(const std::filesystem::path& spriteCache) {
    return bench_support::MedianLoadInNewGamesMs("DailySpin", "MainMenu", spriteCache, kLoadRuns);
}

}  // namespace

int main() {
    platform::log::SetStderrEnabled(false);
    const auto spriteCache = bench_support::FreshFolder("spin-sprite-cache");
    SpinLoadMs(spriteCache);  // fills the cache, as the first start does
    const double cached = SpinLoadMs(spriteCache);
    const double firstLaunch = SpinLoadMs({});
    std::printf("DailySpin load and first frame: later starts %.2f ms, first launch %.2f ms\n", cached,
                firstLaunch);
    bench_support::PrintFigure("spin_load_ms", cached, 2);
    return 0;
}
