#include "app/runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/asset_folder.h"
#include "app/game/autopilots.h"
#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "app/game/resting.h"
#include "app/page_status.h"
#include "core/language/languages.h"
#include "core/progress/user_data.h"
#include "core/settings/keys.h"
#include "levels/scene/level_scene.h"
#include "platform/audio/audio.h"
#include "platform/base/frame_limiter.h"
#include "platform/base/frame_loop.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/files/single_window.h"
#include "platform/input/input.h"
#include "platform/input/script.h"
#include "platform/input/script_player.h"
#include "platform/language/translation.h"
#include "platform/render/display.h"
#include "platform/render/gl_check.h"
#include "platform/render/raster_cache.h"
#include "platform/scene/engine.h"
#include "platform/services/install_services.h"
#include "platform/store/settings_store.h"

namespace app {
namespace {

constexpr int kHeadlessFramesPerSecond = 60;
constexpr float kHeadlessFrameSeconds = 1.0f / kHeadlessFramesPerSecond;
constexpr float kLongestFrameSeconds = 0.1f;  // a stall (window drag, breakpoint) is not fast-forwarded
constexpr int kBackgroundFramesPerSecond = 10;
// How soon a window comes forward when the game is started again.
constexpr auto kForwardCheckInterval = std::chrono::milliseconds(500);

std::uint64_t SeedFor(const Options& options) {
    if (options.seed != 0) return options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// A run with a data folder of its own keeps its sprite rasters there too, so it leaves nothing behind
// elsewhere; a normal run shares the user's cache folder.
std::filesystem::path SpriteCacheFolder(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir / "sprite-cache";
    return platform::RasterCache::DefaultFolder();
}

void PrintSceneTable(platform::Engine& engine) {
    const auto& table = engine.sceneTable();
    for (int i = 0; i < table.size(); ++i) std::printf("%d %s\n", i, table.NameAt(i).c_str());
}

// How many frames a bounded run lasts; -1 for an unbounded one.
long FrameBound(const Options& options) {
    if (options.frames) return *options.frames;
    if (options.seconds) return static_cast<long>(std::ceil(*options.seconds / kHeadlessFrameSeconds - 1e-9));
    return -1;
}

class LogFile {
  public:
    LogFile() : sink_((platform::PersistentDataPath() / "hillhop.log").string()) {
        platform::log::AddSink(&sink_);
    }
    ~LogFile() { platform::log::RemoveSink(&sink_); }

  private:
    platform::FileLogSink sink_;
};

// What one frame of the run needs from the frames before it.
struct FrameState {
    // Set for a window on a desktop: the lock that keeps a second window of the game out.
    std::unique_ptr<platform::SingleWindow> singleWindow;
    std::chrono::steady_clock::time_point nextForwardCheck;
    long frame = 0;
    long bound = -1;  // frames the run lasts; -1 for an unbounded one
    // A headless run that plays through a sound device keeps to the clock, so what it plays (or
    // writes to a wave file) lasts as long as the run's game time.
    bool headlessInRealTime = false;
    platform::FrameLimiter limiter;
    std::chrono::steady_clock::time_point previous = std::chrono::steady_clock::now();
    // Set while a window rests on a still screen: when its next timed change is due.
    std::optional<std::chrono::steady_clock::time_point> restUntil;
    PageStatus page;
};

// What a run holds from its start to its last frame.
struct Session {
    explicit Session(const Options& runOptions)
        : options(runOptions),
          engine(platform::EngineConfig{options.dataDir, AssetFolder(), SeedFor(options)}) {}
    Options options;
    platform::Engine engine;  // sets the data folder, so it comes before the log file there
    LogFile logFile;
    FrameState state;
};

// Runs the run's next frame, for the desktop's loop and a browser page's frame callback alike;
// false once the run is over (the game quit, or its bound is reached).
bool RunOneFrame(platform::Engine& engine, const Options& options, FrameState& state) {
    if (state.bound >= 0 && state.frame >= state.bound) return false;
    if (options.screenshot && state.frame == state.bound - 1) {
        engine.app().CaptureScreenshot(*options.screenshot);
    }
    float frameSeconds = kHeadlessFrameSeconds;
    if (!options.headless) {
        auto now = std::chrono::steady_clock::now();
        if (state.singleWindow && now >= state.nextForwardCheck) {
            state.nextForwardCheck = now + kForwardCheckInterval;
            if (state.singleWindow->ForwardAsked()) engine.Get<platform::Display>().BringForward();
        }
        if (state.restUntil) {
            // Resting on a still screen: no frame until an event comes (a touch, a key, a gamepad, the
            // window's) or the next timed change is due.
            auto wake = *state.restUntil;
            if (state.singleWindow) wake = std::min(wake, state.nextForwardCheck);
            const bool event =
                platform::Input::WaitForEvent(std::chrono::duration<double>(wake - now).count());
            now = std::chrono::steady_clock::now();
            if (!event && now < *state.restUntil) return true;
            state.restUntil.reset();
            // All of it: what waits on time must see the time the rest took.
            frameSeconds = std::chrono::duration<float>(now - state.previous).count();
        } else {
            frameSeconds =
                std::min(std::chrono::duration<float>(now - state.previous).count(), kLongestFrameSeconds);
        }
        state.previous = now;
    }
    const int loads = engine.sceneLoadCount();
    engine.RunFrame(frameSeconds);
    ++state.frame;
    const bool loadedAScene = engine.sceneLoadCount() != loads;
    // The time a load took is not played: the new scene's first frame is an ordinary one.
    if (loadedAScene) state.previous = std::chrono::steady_clock::now();
    state.page.FrameDrawn(engine, loadedAScene);
    if (engine.app().quitRequested()) return false;
    // A run bounded in frames never rests (its frames would stop coming), nor one the autopilots
    // play, which look at the clock in every frame.
    if (!options.headless && state.bound < 0 && !options.autopilot && !engine.app().inBackground()) {
        if (const double rest = SecondsToRest(engine); rest > 0) {
            constexpr double kLongestRestSeconds = 24 * 3600;  // for ever, as far as anyone can tell
            state.restUntil =
                state.previous + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(std::min(rest, kLongestRestSeconds)));
            return true;
        }
    }
    if (!options.headless && engine.app().inBackground()) {
        state.limiter.Wait(kBackgroundFramesPerSecond);  // nobody is looking: spare the machine
    } else if (state.headlessInRealTime) {
        state.limiter.Wait(kHeadlessFramesPerSecond);
    } else if (!options.headless && !engine.Get<platform::Display>().vsyncActive()) {
        state.limiter.Wait(engine.app().targetFrameRate());
    }
    return true;
}

}  // namespace

int Run(const Options& options) {
    std::optional<platform::Script> script;
    if (options.script) {
        platform::ScriptParse parsed = platform::LoadScriptFile(*options.script);
        if (parsed.error) {
            std::fprintf(stderr, "hillhop: %s\n", parsed.error->Describe(options.script->string()).c_str());
            return 2;
        }
        script = std::move(parsed.script);
    }

    std::unique_ptr<platform::SingleWindow> singleWindow;
#ifndef __EMSCRIPTEN__
    if (!options.headless && !options.listScenes) {
        singleWindow = std::make_unique<platform::SingleWindow>(
            options.dataDir.empty() ? platform::DefaultDataPath() : options.dataDir);
        if (!singleWindow->held()) {
            singleWindow->AskRunningWindowForward();
            std::puts("hillhop: the game is already open; its window comes forward");
            return 0;
        }
        // Its answer comes while the game assembles itself; the window's renderer waits for it.
        platform::StartGlCheck();
    }
#endif

    // The run lives on the heap: a browser page's frames come after Run has left (frame_loop.h).
    const auto session = std::make_shared<Session>(options);
    session->state.singleWindow = std::move(singleWindow);
    platform::Engine& engine = session->engine;
    platform::InstallServices(engine, {.openLinks = !options.headless, .analyticsToFile = true});
    InstallGame(engine);
    if (options.listScenes) {
        PrintSceneTable(engine);
        return 0;
    }

    try {
        AddEngineSystems(engine, {.draw = true,
                                  .headless = options.headless,
                                  .width = options.width,
                                  .height = options.height,
                                  .fullscreen = options.fullscreen,
                                  .audio = options.audio.empty() ? (options.headless ? "silent" : "openal")
                                                                 : options.audio,
                                  .spriteCacheFolder = SpriteCacheFolder(options)});
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "hillhop: cannot open a window (%s); try --headless\n", error.what());
        return 1;
    }
    if (options.autopilot) AddAutopilots(engine);
    if (script) {
        // Shots named in a script land beside it.
        engine.Get<platform::Input>().PlayScript(
            std::make_unique<platform::ScriptPlayer>(std::move(*script), options.script->parent_path()));
    }

    const std::string startScene = options.scene.value_or(engine.sceneTable().NameAt(0));
    if (engine.sceneTable().IndexOf(startScene) < 0) {
        std::fprintf(stderr, "hillhop: there is no scene \"%s\" (see --list-scenes)\n", startScene.c_str());
        return 2;
    }
    // Starting past the main menu still sees the saved progress, so a finish never overwrites it;
    // a level started directly counts as chosen from its world's page, as the hub would have stored
    // it, so its finish is recorded under that world.
    if (options.scene && engine.sceneTable().IndexOf(startScene) != 0) {
        core::UserData::Create();
        core::UserData::LoadConfiguration();
        const std::string_view theme = levels::LevelSceneTheme(startScene);
        if (!theme.empty()) engine.Get<platform::SettingsStore>().SetString(core::keys::SelectedTheme, theme);
    }
    // Before the first screen is built, which speaks it.
    platform::StartTranslation(CatalogFolder());
    core::StartLanguage(engine, options.language);
    engine.LoadSceneNow(startScene);

    session->state.bound = FrameBound(options);
    session->state.previous = std::chrono::steady_clock::now();
    session->state.headlessInRealTime =
        options.headless && std::string_view(engine.Get<platform::Audio>().backEndName()) != "silent";
    platform::RunFrames([session] { return RunOneFrame(session->engine, session->options, session->state); });
    if (options.autopilot) std::fputs(AutopilotReport(engine).c_str(), stdout);
    if (options.sceneReport) {
        std::printf("scene loads %d, scenes visited %d\n", engine.sceneLoadCount(), engine.scenesVisited());
        // By name, so that runs side by side can tell how much of the game they saw together.
        std::string names;
        for (int index = 0; index < engine.sceneTable().size(); ++index) {
            if (engine.visited(index)) names += " " + engine.sceneTable().NameAt(index);
        }
        std::printf("visited:%s\n", names.c_str());
    }
    return 0;
}

}  // namespace app
