/*
 * Builds a display as one particle system per burst, the later ones on children of the first one's
 * object, and times the show that restarts it through that first system.
 */
#include "core/effects/fireworks.h"

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace core {

platform::ParticleSystem& AddFireworks(platform::SceneObject& object, std::span<const FireworkBurst> bursts,
                                       const BurstLook& look) {
    platform::ParticleSystem* first = nullptr;
    for (const FireworkBurst& burst : bursts) {
        platform::SceneObject* host = &object;
        if (first) {
            host = &object.engine().CreateObject("FireworkBurst", &object.transform());
            host->transform().SetLocalPosition({burst.offset.x, burst.offset.y, 0});
        }
        platform::ParticleSystem& particles = AddParticleBurst(
            *host, burst.sprite, burst.colour, {burst.times.begin(), burst.times.end()}, look);
        if (!first) first = &particles;
    }
    // Relies on at least one burst: an empty span would leave this pointer null.
    return *first;
}

platform::Routine PlayFireworkShow(platform::Handle<platform::ParticleSystem> display,
                                   std::function<void()> bang) {
    co_await platform::Seconds(kFireworkShowDelay);
    // The handle is resolved only after the wait, as the display may be gone by then; the bangs
    // sound regardless.
    if (platform::ParticleSystem* fireworks = display.get()) {
        fireworks->Stop();
        fireworks->Play();
    }
    for (int i = 0; i < kFireworkBangs; ++i) {
        // Skipping the wait at i = 0 keeps the first bang together with the display.
        if (i > 0) co_await platform::Seconds(kFireworkBangGap);
        if (bang) bang();
    }
}

}  // namespace core
