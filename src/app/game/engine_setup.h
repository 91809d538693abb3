#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/engine.h"

namespace app {

struct EngineSetup {
    bool draw = true;  // add the display (windowed, or an off-screen surface when headless)
    bool headless = true;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string audio = "silent";  // "openal" or "silent"
    // Where rasterised sprites are kept between runs, so later starts skip the SVG rasteriser; empty
    // keeps none.
    std::filesystem::path spriteCacheFolder{};
};

// Adds the engine's systems in frame order: input, the user interface, physics, tweens and
// animation, audio and, when drawing, the display. Pointer presses on colliders are picked through
// the main camera.
void AddEngineSystems(platform::Engine& engine, const EngineSetup& setup);

}  // namespace app
