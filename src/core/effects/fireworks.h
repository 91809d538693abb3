#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "core/effects/particle_burst.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace core {

// One burst of a firework display: where it goes off, from the display's first burst (world units,
// or canvas units on a canvas), its particle picture and tint, and its bursts (seconds into the
// cycle, how many particles).
struct FireworkBurst {
    platform::Vector2 offset;
    std::string_view sprite;
    platform::Color colour;
    std::span<const platform::ParticleSystem::Burst> times;
};

// A firework display on `object` with `look`: the first of `bursts` (at least one) on the object
// itself, whatever its offset, and each further one on a child at its offset, so that they move with
// the object and playing the first plays them all.
platform::ParticleSystem& AddFireworks(platform::SceneObject& object, std::span<const FireworkBurst> bursts,
                                       const BurstLook& look);

// The show over a finish line: 3 s after it starts, `display` goes off from its beginning with a
// first `bang`, and four more bangs follow 0.6 s apart; it ends with the fifth, 5.4 s after it
// started. A routine of whoever awaits it.
inline constexpr float kFireworkShowDelay = 3;
inline constexpr float kFireworkBangGap = 0.6f;
inline constexpr int kFireworkBangs = 5;
platform::Routine PlayFireworkShow(platform::Handle<platform::ParticleSystem> display,
                                   std::function<void()> bang);

}  // namespace core
