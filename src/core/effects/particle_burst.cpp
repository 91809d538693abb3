/*
 * Adds a particle system to an object, copies a BurstLook into its settings and returns it, so
 * that the caller can start a burst that does not repeat.
 */
#include "core/effects/particle_burst.h"

#include "platform/scene/scene_object.h"

namespace core {

platform::ParticleSystem& AddParticleBurst(platform::SceneObject& object, std::string_view sprite,
                                           platform::Color colour,
                                           std::vector<platform::ParticleSystem::Burst> bursts,
                                           const BurstLook& look) {
    auto& particles = object.AddComponent<platform::ParticleSystem>();
    particles.SetSprite(sprite);
    particles.playOnAwake = look.repeats;
    particles.looping = look.repeats;
    // With no steady emission the bursts are the sole source of particles, so an empty list shows
    // nothing.
    particles.emissionRate = 0;
    particles.duration = look.duration;
    particles.bursts = std::move(bursts);
    particles.minLifetime = look.lifetime.least;
    particles.maxLifetime = look.lifetime.most;
    particles.minSpeed = look.speed.least;
    particles.maxSpeed = look.speed.most;
    particles.spread = 360;
    particles.minSize = look.size.least;
    particles.maxSize = look.size.most;
    particles.sizeAtEnd = look.sizeAtEnd;
    particles.gravity = look.gravity;
    particles.startColor = colour;
    // Keeping the tint and dropping its alpha fades red {1, 0, 0, 1} to {1, 0, 0, 0}, still red
    // all the way. Clear has white channels, so blending towards it lightens the tint as well.
    particles.endColor =
        look.palesAsItFades ? platform::Color::Clear() : platform::Color{colour.r, colour.g, colour.b, 0};
    return particles;
}

}  // namespace core
