#include "app/game/resting.h"

#include "platform/render/display.h"

namespace app {
namespace {

// Sooner than this, the next frame comes as soon by the frame limiter.
constexpr double kShortestRestSeconds = 1.0 / 60;

}  // namespace

double SecondsToRest(platform::Engine& engine) {
    const auto* display = engine.TryGet<platform::Display>();
    if (!display || display->headless() || !display->resting()) return 0;
    const double due = engine.SecondsUntilDue();
    return due > kShortestRestSeconds ? due : 0;
}

}  // namespace app
