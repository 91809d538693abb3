#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/motion/particle_system.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace core {

// The look of a burst effect, such as fireworks: particles flung out all round at the times of its
// bursts and never in between, falling under `gravity` and fading out as they age. Speeds and sizes
// are world units per second and world units, or canvas units on a canvas; gravity is world (canvas)
// units per second squared; times are seconds.
struct BurstLook {
    struct Range {
        float least = 1, most = 1;
    };
    float duration = 1;  // of one cycle, which the bursts' times count into
    Range lifetime;
    Range speed;
    Range size;
    float sizeAtEnd = 1;  // a particle's size multiplier at the end of its life
    platform::Vector2 gravity{0, 0};
    // A coloured burst's particles pale to white as they fade, instead of keeping their colour.
    bool palesAsItFades = false;
    // Goes off as soon as its object is shown, and again every cycle for as long as it is; otherwise
    // it waits for Play and goes off once.
    bool repeats = false;
};

// A burst effect on `object`: `sprite` particles tinted `colour`, in `bursts` (seconds into the cycle,
// how many), with `look`.
platform::ParticleSystem& AddParticleBurst(platform::SceneObject& object, std::string_view sprite,
                                           platform::Color colour,
                                           std::vector<platform::ParticleSystem::Burst> bursts,
                                           const BurstLook& look);

}  // namespace core
