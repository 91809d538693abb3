#include "platform/services/install_services.h"

#include "platform/base/paths.h"
#include "platform/scene/test_hooks.h"
#include "platform/services/analytics.h"
#include "platform/services/clock.h"
#include "platform/services/links.h"
#include "platform/store/settings_store.h"

namespace platform {

void InstallServices(Engine& engine, const ServiceOptions& options) {
    engine.Provide(std::make_unique<SettingsStore>(PersistentDataPath()));
    engine.Provide(std::make_unique<Analytics>(options.analyticsToFile ? PersistentDataPath() / "analytics.jsonl"
                                                                       : std::filesystem::path{}));
    engine.Provide(std::make_unique<Links>(options.openLinks, engine.time()));
#ifdef __EMSCRIPTEN__
    // A page's C library knows only the C locale: its dates take the form of the game's language.
    engine.Provide(std::make_unique<Clock>(Clock::FollowingLanguage()));
#else
    engine.Provide(std::make_unique<Clock>());
#endif
    engine.Provide(std::make_unique<TestHooks>());
}

}  // namespace platform
