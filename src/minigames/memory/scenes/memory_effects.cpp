#include "minigames/memory/scenes/memory_effects.h"

#include <array>
#include <string>

#include "platform/motion/particle_system.h"
#include "platform/scene/engine.h"

namespace minigames::memory {

namespace {

using platform::Vector2;

// `count` particles at once, `delay` seconds after Play, fading out over their lives.
platform::ParticleSystem& AddBurst(platform::SceneObject& object, const char* sprite, float delay,
                                   int count) {
    auto& burst = object.AddComponent<platform::ParticleSystem>();
    burst.SetSprite(sprite);
    burst.SetSortingLayerName("Foreground");
    burst.playOnAwake = false;
    burst.looping = false;
    burst.emissionRate = 0;
    burst.duration = delay + 0.5f;
    burst.maxParticles = count;
    burst.bursts = {{delay, count}};
    burst.spread = 360;
    burst.endColor = {1, 1, 1, 0};
    return burst;
}

}  // namespace

void AddCardSparkle(platform::SceneObject& card) {
    auto& sparkle = AddBurst(card, "Effects/Spark", 0, 18);
    sparkle.minLifetime = 0.5f;
    sparkle.maxLifetime = 0.8f;
    sparkle.minSpeed = 2.5f;
    sparkle.maxSpeed = 4;
    sparkle.minSize = 0.35f;
    sparkle.maxSize = 0.6f;
    sparkle.sizeAtEnd = 0.3f;
}

void AddStarBurst(platform::SceneObject& slot) {
    auto& stars = AddBurst(slot, "Effects/Star", 0, 24);
    stars.minLifetime = 0.35f;
    stars.maxLifetime = 0.5f;
    stars.minSpeed = 3;
    stars.maxSpeed = 6;
    stars.minSize = 0.3f;
    stars.maxSize = 0.55f;
    stars.sizeAtEnd = 0.5f;
}

platform::ParticleSystem& BuildFireworks(platform::Engine& engine) {
    struct Firework {
        Vector2 at;
        float delay;
        const char* spray;
    };
    constexpr std::array<Firework, 5> kFireworks = {{
        {{0, 1.8f}, 0, "Effects/Star"},
        {{-5.5f, 2.6f}, 0.6f, "Effects/Spark"},
        {{5.5f, 2.2f}, 1.2f, "Effects/Star"},
        {{-3, -1.2f}, 1.8f, "Effects/Spark"},
        {{3.5f, -0.8f}, 2.4f, "Effects/Star"},
    }};
    platform::SceneObject& root = engine.CreateObject("Fireworks");
    platform::ParticleSystem* first = nullptr;
    for (std::size_t i = 0; i < kFireworks.size(); ++i) {
        const Firework& f = kFireworks[i];
        platform::SceneObject& bloomObject =
            i == 0 ? root : engine.CreateObject("Firework" + std::to_string(i + 1), &root.transform());
        bloomObject.transform().SetPosition({f.at.x, f.at.y, 0});
        auto& bloom = AddBurst(bloomObject, "Effects/Firework", f.delay, 1);
        bloom.duration = f.delay + 1.5f;
        bloom.minLifetime = bloom.maxLifetime = 1.1f;
        bloom.minSpeed = bloom.maxSpeed = 0;
        bloom.minSize = bloom.maxSize = 1.6f;
        bloom.sizeAtEnd = 2.4f;
        if (!first) first = &bloom;

        platform::SceneObject& sprayObject = engine.CreateObject("Spray", &bloomObject.transform());
        auto& spray = AddBurst(sprayObject, f.spray, f.delay + 0.1f, 50);
        spray.duration = f.delay + 1.8f;
        spray.minLifetime = 1;
        spray.maxLifetime = 1.6f;
        spray.minSpeed = 2;
        spray.maxSpeed = 4.5f;
        spray.minSize = 0.3f;
        spray.maxSize = 0.55f;
        spray.sizeAtEnd = 0.6f;
        spray.gravity = {0, -2.5f};
    }
    return *first;
}

}  // namespace minigames::memory
