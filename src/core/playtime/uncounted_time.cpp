/*
 * Holds the play count on enable and releases it on disable, doing nothing when the engine has no
 * PlayTimeCounter.
 */
#include "core/playtime/uncounted_time.h"

#include "core/playtime/play_time_counter.h"
#include "platform/scene/engine.h"

namespace core {

void UncountedTime::OnEnable() {
    if (auto* counter = engine().TryGet<PlayTimeCounter>()) counter->HoldCount();
}

void UncountedTime::OnDisable() {
    if (auto* counter = engine().TryGet<PlayTimeCounter>()) counter->ReleaseCount();
}

}  // namespace core
