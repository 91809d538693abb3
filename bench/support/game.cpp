/*
 * Assembles the game for benchmarks, steps its frames by hand and lists its scenes. An engine gets
 * its services and the game's content first, then the systems that depend on the options. The
 * progress record is reached through static calls, not through an engine, so its guard object is
 * separate from any game.
 */
#include "support/game.h"

#include <cstdlib>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "levels/scene/level_scene.h"
#include "menus/scenes/hub_scenes.h"
#include "platform/scene/scene_table.h"
#include "platform/services/install_services.h"
#include "support/timing.h"

namespace bench_support {

namespace {

std::vector<std::string> NamesOf(void (*add)(platform::SceneTable&)) {
    // Filling a local table needs no engine; the names are copied out because the table ends with
    // this call.
    platform::SceneTable table;
    add(table);
    std::vector<std::string> names;
    for (int i = 0; i < table.size(); ++i) names.push_back(table.NameAt(i));
    return names;
}

}  // namespace

std::unique_ptr<platform::Engine> MakeGame(const std::filesystem::path& dataDir, const GameOptions& options) {
    auto engine = MakeGameWithoutSystems(dataDir);
    AddGameSystems(*engine, options);
    return engine;
}

std::unique_ptr<platform::Engine> MakeGameWithoutSystems(const std::filesystem::path& dataDir) {
    auto engine = std::make_unique<platform::Engine>(platform::EngineConfig{dataDir, {}, 1});
    platform::InstallServices(*engine, {.openLinks = false, .analyticsToFile = false});
    app::InstallGame(*engine);
    return engine;
}

void AddGameSystems(platform::Engine& engine, const GameOptions& options) {
    // Set before the systems are added, because SDL reads it when its video starts. It replaces
    // any earlier value and stays set for the rest of the process.
    if (options.window) setenv("SDL_VIDEODRIVER", "dummy", 1);
    app::AddEngineSystems(engine, {.draw = options.draw,
                                   .headless = !options.window,
                                   .width = 1280,
                                   .height = 720,
                                   .audio = "silent",
                                   .spriteCacheFolder = options.spriteCache});
}

FreshProgressRecord::FreshProgressRecord() {
    // Drops a record left by earlier code, so Create starts from none.
    core::UserData::ResetForTests();
    core::UserData::Create();
}

FreshProgressRecord::~FreshProgressRecord() {
    core::UserData::ResetForTests();
}

void RunFrames(platform::Engine& engine, int frames) {
    // Sixty frames advance the game by one second.
    for (int i = 0; i < frames; ++i) engine.RunFrame(kFrameSeconds);
}

double TimeFrame(platform::Engine& engine, float frameSeconds) {
    // The result is wall-clock time; frameSeconds is only the step the engine is given.
    const auto start = Clock::now();
    engine.RunFrame(frameSeconds);
    return MsSince(start);
}

std::vector<std::string> HubScenes() {
    return NamesOf(menus::AddHubScenes);
}

std::vector<std::string> LevelScenes() {
    return NamesOf(levels::AddLevelScenes);
}

}  // namespace bench_support
