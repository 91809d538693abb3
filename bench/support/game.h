#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace bench_support {

// What headless runs of the game use.
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

struct GameOptions {
    // Draw in software to an off-screen 1280 × 720 surface; without it nothing is drawn at all.
    bool draw = true;
    // Where rasterised sprites are kept on disk, as the game keeps them between runs; empty keeps
    // them in memory only.
    std::filesystem::path spriteCache{};
    // Draw into a window of SDL's "dummy" video driver, which shows nothing: the game's drawing path
    // in a window without a GPU (SDL's software renderer, rasters of new sizes made in the
    // background), without the cost of a display server.
    bool window = false;
};

// The game as `hillhop --headless` assembles it on the data folder `dataDir`, with silent audio and
// no outside links or analytics file.
std::unique_ptr<platform::Engine> MakeGame(const std::filesystem::path& dataDir,
                                           const GameOptions& options = {});
// The same in two steps, for a benchmark that adds systems of its own before or after the game's:
// the engine with the game's services, scenes and templates, then the game's systems.
std::unique_ptr<platform::Engine> MakeGameWithoutSystems(const std::filesystem::path& dataDir);
void AddGameSystems(platform::Engine& engine, const GameOptions& options);

// A progress record of its own for as long as it lives, as the hub creates one before a level; the
// record is gone again afterwards, so that nothing carries over into the next game.
class FreshProgressRecord {
  public:
    FreshProgressRecord();
    ~FreshProgressRecord();
    FreshProgressRecord(const FreshProgressRecord&) = delete;
    FreshProgressRecord& operator=(const FreshProgressRecord&) = delete;
};

void RunFrames(platform::Engine& engine, int frames);
// One frame of `frameSeconds`, timed: its milliseconds.
double TimeFrame(platform::Engine& engine, float frameSeconds = kFrameSeconds);

// The hub screens in build order, and the 63 driving levels, world by world.
std::vector<std::string> HubScenes();
std::vector<std::string> LevelScenes();

}  // namespace bench_support
