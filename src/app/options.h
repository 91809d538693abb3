#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace app {

// What the command line asked for.
struct Options {
    bool headless = false;
    bool fullscreen = false;
    bool autopilot = false;
    bool listScenes = false;
    bool sceneReport = false;
    int width = 1280;
    int height = 720;
    std::uint64_t seed = 0;  // 0: seeded from the clock
    std::optional<std::string> scene;
    std::filesystem::path dataDir;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string audio;  // "openal" or "silent"; empty: silent headless, openal in a window
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
    std::string language;  // a language's name ("de", "pt_BR"); empty: the parents' choice, or the system's
};

// The process should end at once with this code (after --help, --version or a bad option).
struct Exit {
    int code;
};

std::variant<Options, Exit> ParseOptions(int argc, char** argv);

}  // namespace app
