// Memory of one game process that walks through every hub screen and every level, twice. Each
// scene's line shows the resident size and what the sprite cache still holds after it, so a scene
// whose pictures outlive it shows up as a step that never comes back down.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "support/benchmark_program.h"
#include "support/game.h"
#include "support/scratch_folder.h"

namespace {

constexpr int kFramesPerScene = 100;
constexpr double kMegabyte = 1024.0 * 1024.0;

// A "Vm…:" line of /proc/self/status in megabytes (VmRSS now, VmHWM the peak); -1 when unreadable.
double StatusMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    return -1;
}

struct SceneMemory {
    std::string scene;
    double rssMb = 0;
    std::size_t sprites = 0;
    double rasterMb = 0;
};

// Loads each scene as a scene change would and runs it.
std::vector<SceneMemory> RunCycle(platform::Engine& engine, const std::vector<std::string>& scenes) {
    std::vector<SceneMemory> memory;
    const auto& cache = platform::SpriteCache::Of(engine);
    for (const std::string& scene : scenes) {
        if (!engine.LoadSceneNow(scene)) std::fprintf(stderr, "scene_cycle: no scene %s\n", scene.c_str());
        bench_support::RunFrames(engine, kFramesPerScene);
        memory.push_back({scene, StatusMb("VmRSS"), cache.spriteCount(), cache.rasterBytes() / kMegabyte});
    }
    return memory;
}

void PrintCycle(const char* label, const std::vector<SceneMemory>& memory) {
    std::printf("%s (VmRSS after the scene's frames; sprites and raster pixels the cache holds):\n", label);
    for (const SceneMemory& entry : memory) {
        std::printf("  %-16s %7.1f MB  %4zu sprites %6.1f MB\n", entry.scene.c_str(), entry.rssMb,
                    entry.sprites, entry.rasterMb);
    }
}

}  // namespace

int main() {
    platform::log::SetStderrEnabled(false);
    std::vector<std::string> scenes = bench_support::HubScenes();
    const std::vector<std::string> levels = bench_support::LevelScenes();
    scenes.insert(scenes.end(), levels.begin(), levels.end());

    auto engine = bench_support::MakeGame(bench_support::FreshFolder("scene-cycle"));
    std::printf("game assembled: VmRSS %.1f MB\n", StatusMb("VmRSS"));
    const auto first = RunCycle(*engine, scenes);
    PrintCycle("first cycle", first);
    const auto second = RunCycle(*engine, scenes);
    PrintCycle("second cycle", second);

    const double afterFirst = first.back().rssMb;
    const double afterSecond = second.back().rssMb;
    bench_support::PrintFigure("scene_cycle_rss_mb", StatusMb("VmHWM"), 1);
    bench_support::PrintFigure("scene_cycle_growth_pct", 100.0 * (afterSecond - afterFirst) / afterFirst, 2);
    return 0;
}
