/*
 * Turns the command line into either a filled Options or an Exit code. CLI11 writes into the
 * Options fields or into local strings, and the validators refuse bad values while it parses. The
 * size and the data folder are checked afterwards, and only then do the remaining local strings
 * reach their fields. Errors go to stderr with code 2; help and version go to stdout with code 0.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "app/asset_folder.h"
#include "platform/base/version.h"
#include "platform/language/translation.h"

namespace app {
namespace {

constexpr int kBadUsage = 2;

// At most five digits a side get past the pattern, so stoi cannot overflow. The range test then
// decides: 320x240 passes, while 319x240 and 99999x720 fail. Both outputs are already overwritten
// when the range test fails, so a caller must not go on with them after false.
bool ParseSize(const std::string& text, int& width, int& height) {
    static const std::regex pattern(R"(^([0-9]{3,5})x([0-9]{3,5})$)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return false;
    width = std::stoi(match[1]);
    height = std::stoi(match[2]);
    return width >= 320 && height >= 240 && width <= 16384 && height <= 16384;
}

// CLI11's own range checks quote the whole range of a double; these say what is wanted.
CLI::Validator NumberThat(bool (*acceptable)(double), std::string wanted) {
    return CLI::Validator(
        [acceptable, wanted](std::string& text) -> std::string {
            // strtod leaves end where the number stopped: at the start for "abc" or an empty text,
            // at the "x" for "12x". Either way the text is refused, so a number with anything
            // trailing it never counts.
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (end == text.c_str() || *end != '\0' || !acceptable(value)) {
                return "wants " + wanted + ", not \"" + text + "\"";
            }
            // An empty string tells CLI11 that the value passed; any other text becomes the error
            // shown.
            return {};
        },
        wanted);
}

// 2.5 is refused because its floor is 2, and NaN because it fails every comparison.
const CLI::Validator kWholeNumberFromOne =
    NumberThat([](double v) { return v >= 1 && v == std::floor(v); }, "a whole number from 1 up");
// The name goes into a path the translation library builds: only a language's name is taken. A
// browser's way of writing one ("pt-BR") is passed on as the catalog's ("pt_BR"), so it is given
// to the option as a transform, which keeps what it changes.
const CLI::Validator kLanguageName(
    [](std::string& text) -> std::string {
        std::replace(text.begin(), text.end(), '-', '_');
        return platform::IsLanguageName(text) ? "" : "wants a language's name such as de or pt_BR, not \"" + text + "\"";
    },
    "LANGUAGE");
// Infinity must be refused here: FrameBound divides the seconds by the frame time and casts the
// result to a long.
const CLI::Validator kSecondsAboveZero =
    NumberThat([](double v) { return v > 0 && std::isfinite(v); }, "a number of seconds above 0");

}  // namespace

std::variant<Options, Exit> ParseOptions(int argc, char** argv) {
    Options options;
    // These stay plain strings until parsing is over, so an empty one can stand for an option not
    // given.
    std::string size;
    std::string dataDir;
    std::string script;
    std::string screenshot;
    bool version = false;

    CLI::App cli{"Hillhop: a hilly driving game for small children."};
    cli.add_flag("--headless", options.headless, "Run without a window or sound device, as fast as possible");
    cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 toggles)");
    cli.add_option("--size", size, "Window or off-screen size, WIDTHxHEIGHT (default 1280x720)");
    cli.add_option("--scene", options.scene, "Start on this scene instead of the main menu");
    cli.add_option("--seed", options.seed, "Seed of the random generator")->check(kWholeNumberFromOne);
    cli.add_option("--data-dir", dataDir, "Folder for settings, progress and logs");
    cli.add_option("--frames", options.frames, "Stop after this many frames")->check(kWholeNumberFromOne);
    cli.add_option("--seconds", options.seconds, "Stop after this many seconds of game time")
        ->check(kSecondsAboveZero);
    cli.add_option("--audio", options.audio, "Sound back end: openal or silent")
        ->check(CLI::IsMember({"openal", "silent"}));
    cli.add_option("--script", script, "Play timed input from this file");
    cli.add_option("--screenshot", screenshot, "Write the last frame of a bounded run to this PNG file");
    cli.add_option("--language", options.language,
                   "Show the grown-ups' pages in this language, such as de or pt_BR, for this run")
        ->transform(kLanguageName);
    cli.add_flag("--autopilot", options.autopilot, "Drive a level on its own (gas, jumps when stuck)");
    cli.add_flag("--list-scenes", options.listScenes, "Print the scene table in build order and exit");
    cli.add_flag("--scene-report", options.sceneReport,
                 "At the end, print how many scenes were loaded and visited");
    cli.add_flag("--version", version, "Print the version and exit");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first; the other way
        // round, --help would end as bad usage.
        std::fputs(cli.help().c_str(), stdout);
        return Exit{0};
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "hillhop: %s (see --help)\n", error.what());
        return Exit{kBadUsage};
    }
    // Answered before the size and data folder are looked at, so --version still works beside a
    // bad --size.
    if (version) {
        std::printf("hillhop %s\nassets %s\n", platform::kVersionString, AssetFolder().string().c_str());
        return Exit{0};
    }
    // Without --size the 1280 by 720 defaults in Options stand.
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "hillhop: --size wants WIDTHxHEIGHT such as 1280x720, not \"%s\"\n",
                     size.c_str());
        return Exit{kBadUsage};
    }
    // A path that does not exist yet is let through; only an existing one that is no folder is
    // refused.
    if (!dataDir.empty() && std::filesystem::exists(dataDir) && !std::filesystem::is_directory(dataDir)) {
        std::fprintf(stderr, "hillhop: --data-dir wants a folder, and \"%s\" is a file\n", dataDir.c_str());
        return Exit{kBadUsage};
    }
    options.dataDir = dataDir;
    if (!script.empty()) options.script = script;
    if (!screenshot.empty()) options.screenshot = screenshot;
    return options;
}

}  // namespace app
