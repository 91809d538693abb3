// How fast the hub feels: a cold start to the main menu, a page change on the car screen and the
// load of each hub screen, all drawing in software at 1280 × 720.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "platform/ui/paged_scroll_view.h"
#include "support/benchmark_program.h"
#include "support/game.h"
#include "support/scene_loads.h"
#include "support/scratch_folder.h"
#include "support/statistics.h"
#include "support/timing.h"

namespace {

using bench_support::Clock;
using bench_support::Median;

constexpr int kStartRuns = 11;
constexpr int kLoadRuns = 5;
constexpr int kPageCycles = 3;

// The whole process, from spawning it to its exit after drawing the first frame of "MainMenu" (each
// run on a fresh data folder, as a first launch): loading, SDL start-up, the game's assembly, the
// scene's build, rasterising its pictures, one frame, and the shutdown.
double ColdStartMs() {
    const auto dataDir = bench_support::FreshFolder("menus-start");
    const std::string command = std::string(HILLHOP_EXECUTABLE) +
                                " --headless --scene MainMenu --frames 1 --data-dir " + dataDir.string() +
                                " >/dev/null 2>&1";
    std::vector<double> samples;
    for (int run = 0; run < kStartRuns; ++run) {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        const auto start = Clock::now();
        if (std::system(command.c_str()) != 0) return -1;
        samples.push_back(bench_support::MsSince(start));
    }
    return Median(samples);
}

// Loading a hub screen and drawing its first frame in a game that has drawn nothing yet (or only the
// hub screen `before`). With an empty `spriteCache` every picture is rasterised, as on the very first
// launch; with one, the pictures earlier runs kept on disk are read back, as on every later start.
double HubLoadMs(const std::string& scene, const std::string& before,
                 const std::filesystem::path& spriteCache = {}) {
    return bench_support::MedianLoadInNewGamesMs(scene, before, spriteCache, kLoadRuns);
}

struct PageChange {
    double swapMs = 0;    // the page change, its first drawn frame and the frame that releases
    double settleMs = 0;  // the slowest frame of the second after (exact-size rasters)
};

// Steps the car screen through every page a few times, as a tapped indicator dot does.
PageChange CarPageChanges() {
    auto engine = bench_support::MakeGame(bench_support::FreshFolder("menus-pages"));
    engine->LoadSceneNow("CarSelect");
    bench_support::RunFrames(*engine, 60);
    auto* view = engine->FindObjectOfType<platform::PagedScrollView>();
    if (!view) return {-1, -1};
    std::vector<double> swaps, settles;
    const int pages = view->pageCount();
    for (int step = 1; step <= kPageCycles * pages; ++step) {
        const auto start = Clock::now();
        view->GoToPage(step % pages, false);
        bench_support::RunFrames(*engine, 2);
        swaps.push_back(bench_support::MsSince(start));
        double slowest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const auto frameStart = Clock::now();
            engine->RunFrame(bench_support::kFrameSeconds);
            slowest = std::max(slowest, bench_support::MsSince(frameStart));
        }
        settles.push_back(slowest);
    }
    std::printf("car screen: %zu sprites after %d page changes\n",
                platform::SpriteCache::Of(*engine).spriteCount(), kPageCycles * pages);
    return {Median(swaps), Median(settles)};
}

}  // namespace

int main() {
    platform::log::SetStderrEnabled(false);
    const std::vector<std::string> hub = bench_support::HubScenes();
    // Every start after the first finds the rasters the first one stored.
    const auto spriteCache = bench_support::FreshFolder("menus-sprite-cache");
    for (const std::string& scene : hub) HubLoadMs(scene, "", spriteCache);
    double slowestLoad = 0, slowestFirstLaunchLoad = 0;
    for (std::size_t i = 0; i < hub.size(); ++i) {
        const std::string before = i > 0 ? hub[i - 1] : "";
        const double firstLaunch = HubLoadMs(hub[i], "");
        const double firstLaunchAfter = i > 0 ? HubLoadMs(hub[i], before) : firstLaunch;
        const double cached = HubLoadMs(hub[i], "", spriteCache);
        const double cachedAfter = i > 0 ? HubLoadMs(hub[i], before, spriteCache) : cached;
        std::printf(
            "hub scene %-14s load and first frame: first launch %7.2f ms (%7.2f after %s), "
            "later starts %7.2f ms (%7.2f)\n",
            hub[i].c_str(), firstLaunch, firstLaunchAfter, i > 0 ? before.c_str() : "nothing", cached,
            cachedAfter);
        slowestFirstLaunchLoad = std::max({slowestFirstLaunchLoad, firstLaunch, firstLaunchAfter});
        slowestLoad = std::max({slowestLoad, cached, cachedAfter});
    }
    const PageChange pages = CarPageChanges();
    std::printf("car page change: slowest frame of the second after it %.2f ms\n", pages.settleMs);
    const double start = ColdStartMs();

    bench_support::PrintFigure("menu_cold_start_ms", start, 1);
    bench_support::PrintFigure("page_change_ms", pages.swapMs, 2);
    bench_support::PrintFigure("hub_scene_load_ms", slowestLoad, 2);
    bench_support::PrintFigure("hub_scene_load_first_launch_ms", slowestFirstLaunchLoad, 2);
    return 0;
}
