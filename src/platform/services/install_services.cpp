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
    engine.Provide(std::make_unique<Clock>());
    engine.Provide(std::make_unique<TestHooks>());
}

}  // namespace platform
