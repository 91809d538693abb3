/*
 * Reaches the engine and transform through the owner, which must be set before these calls.
 */
#include "platform/scene/component.h"

#include "platform/scene/engine.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only the flag changes here; Engine::Wake reads it later and calls OnEnable then.
    if (!awoken_ || !owner_->activeInHierarchy()) return;
    if (enabled && !enabledNotified_) {
        // Set before the hook, so that disabling from inside OnEnable still gets its OnDisable.
        enabledNotified_ = true;
        OnEnable();
    } else if (!enabled && enabledNotified_) {
        enabledNotified_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) { return engine().routines().Start(std::move(routine), this); }

void Component::StopRoutine(RoutineHandle& routine) {
    engine().routines().Stop(routine);
    routine = {};
}

void Component::StopAllRoutines() { engine().routines().StopOwnedBy(this); }

}  // namespace platform
