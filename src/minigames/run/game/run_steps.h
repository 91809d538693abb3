#pragma once

#include "platform/base/math.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace minigames::run {

// The smoothstep of the share of `seconds` gone by: the factor the run's moves close their remaining
// distance by, slow at first and complete once the time is up.
inline float SmoothstepOf(float elapsed, float seconds) {
    return platform::Smoothstep(elapsed / seconds);
}

// Shows or hides an optional scene object; an absent one is skipped.
inline void ShowIfPresent(const platform::Handle<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* target = object.get()) target->SetActive(shown);
}

}  // namespace minigames::run
