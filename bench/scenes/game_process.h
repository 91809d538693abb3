#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "levels/scene/level_scene.h"
#include "menus/scenes/hub_scenes.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_table.h"
#include "platform/services/install_services.h"

namespace bench_game {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// A fresh data folder per run, so that no stored progress or page memory carries over.
inline std::filesystem::path FreshDataDir(std::string_view name) {
    const auto path = std::filesystem::temp_directory_path() / ("hillhop-bench-" + std::string(name));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// The game as the executable assembles it, drawing in software to an off-screen 1280 × 720 surface
// (or, without `draw`, not drawing at all) with silent audio; rasterised sprites are kept in
// `spriteCache` when one is given, as the game keeps them between runs.
inline std::unique_ptr<platform::Engine> MakeGame(const std::filesystem::path& dataDir,
                                                  const std::filesystem::path& spriteCache = {},
                                                  bool draw = true) {
    auto engine = std::make_unique<platform::Engine>(platform::EngineConfig{dataDir, {}, 1});
    platform::InstallServices(*engine, {.openLinks = false, .analyticsToFile = false});
    app::InstallGame(*engine);
    app::AddEngineSystems(*engine, {.draw = draw,
                                    .headless = true,
                                    .width = 1280,
                                    .height = 720,
                                    .audio = "silent",
                                    .spriteCacheFolder = spriteCache});
    return engine;
}

inline std::vector<std::string> NamesOf(void (*add)(platform::SceneTable&)) {
    platform::SceneTable table;
    add(table);
    std::vector<std::string> names;
    for (int i = 0; i < table.size(); ++i) names.push_back(table.NameAt(i));
    return names;
}

// The hub screens in build order, and the 63 driving levels, world by world.
inline std::vector<std::string> HubScenes() {
    return NamesOf(menus::AddHubScenes);
}
inline std::vector<std::string> LevelScenes() {
    return NamesOf(levels::AddLevelScenes);
}

inline void RunFrames(platform::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.RunFrame(kFrameSeconds);
}

// A "Vm…:" line of /proc/self/status in megabytes (VmRSS now, VmHWM the peak); -1 when unreadable.
inline double StatusMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    return -1;
}

inline double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench_game
