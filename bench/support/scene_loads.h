#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"

namespace bench_support {

// From the empty scene, with unreferenced pictures released as a scene change does, to `scene`'s first
// drawn frame, in milliseconds; negative when the scene does not load.
double TimeSceneLoad(platform::Engine& engine, std::string_view scene);

// The loads of one scene in one game: the first, which finds no raster cached, apart from the later
// ones, which find what the first left in memory or on disk.
struct SceneLoads {
    double firstMs = -1;
    std::vector<double> laterMs;
};
// A load of `scene` per iteration of `state`, each iteration's manual time; stops the benchmark with
// an error when the scene does not load.
void TimeSceneLoads(benchmark::State& state, platform::Engine& engine, std::string_view scene,
                    SceneLoads& loads);

// Loading `scene` and drawing its first frame in a game made for it on a fresh data folder, after
// half a second of `before` (nothing when empty), as a child arrives from there; the median of `runs`
// such games, in milliseconds. With `spriteCache` the pictures come from the rasters earlier runs
// kept there, as on every start after the first launch; without, every picture is rasterised.
double MedianLoadInNewGamesMs(std::string_view scene, std::string_view before,
                              const std::filesystem::path& spriteCache, int runs);

}  // namespace bench_support
