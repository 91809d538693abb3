#include "app/runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/game/install.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/scene/engine.h"
#include "platform/services/install_services.h"

namespace app {
namespace {

constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

std::uint64_t SeedFor(const Options& options) {
    if (options.seed != 0) return options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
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

}  // namespace

int Run(const Options& options) {
    platform::Engine engine(platform::EngineConfig{options.dataDir, {}, SeedFor(options)});
    platform::FileLogSink logFile((platform::PersistentDataPath() / "hillhop.log").string());
    platform::log::AddSink(&logFile);
    struct SinkRemover {
        platform::FileLogSink* sink;
        ~SinkRemover() { platform::log::RemoveSink(sink); }
    } removeSink{&logFile};

    platform::InstallServices(engine, {.openLinks = !options.headless, .analyticsToFile = true});
    InstallGame(engine);
    if (options.listScenes) {
        PrintSceneTable(engine);
        return 0;
    }
    if (!options.headless) {
        std::fprintf(stderr, "hillhop: this build has no window yet; run with --headless\n");
        return 1;
    }

    const std::string startScene = options.scene.value_or(engine.sceneTable().NameAt(0));
    if (!engine.LoadSceneNow(startScene)) {
        std::fprintf(stderr, "hillhop: there is no scene \"%s\" (see --list-scenes)\n", startScene.c_str());
        return 2;
    }

    const long bound = FrameBound(options);
    for (long frame = 0; bound < 0 || frame < bound; ++frame) {
        engine.RunFrame(kHeadlessFrameSeconds);
        if (engine.app().quitRequested()) break;
    }
    return 0;
}

}  // namespace app
