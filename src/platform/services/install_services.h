#pragma once

#include "platform/scene/engine.h"

namespace platform {

struct ServiceOptions {
    bool openLinks = false;            // open outside links through the system (windowed runs)
    bool analyticsToFile = true;       // append events to analytics.jsonl in the data folder
};

// Provides the settings store (in the data folder), analytics, outside links, the clock and the
// test hooks.
void InstallServices(Engine& engine, const ServiceOptions& options);

}  // namespace platform
