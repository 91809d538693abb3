/*
 * Sets up one-shot particle bursts, all through one helper that puts them on the foreground layer.
 * The card effects add their burst straight to the object they are given, while the fireworks
 * build a small tree of objects whose delays, counted from one shared start, stage the show.
 * Nothing here calls Play; that is left to the caller.
 */
#include "minigames/memory/scenes/memory_effects.h"

#include <array>
#include <string>
#include <string_view>

#include "core/effects/particle_burst.h"
#include "platform/motion/particle_system.h"
#include "platform/scene/engine.h"

namespace minigames::memory {

namespace {

using platform::Vector2;

// `count` particles at once, `delay` seconds after Play, in front of the cards.
platform::ParticleSystem& AddBurst(platform::SceneObject& object, std::string_view sprite, float delay,
                                   int count, const core::BurstLook& look) {
    auto& burst = core::AddParticleBurst(object, sprite, platform::Color::White(), {{delay, count}}, look);
    burst.SetSortingLayerName("Foreground");
    // The cap is the size of the single burst, so all its particles fit.
    burst.maxParticles = count;
    return burst;
}

}  // namespace

void AddCardSparkle(platform::SceneObject& card) {
    constexpr core::BurstLook kLook{
        .duration = 0.5f,
        .lifetime = {0.5f, 0.8f},
        .speed = {2.5f, 4},
        .size = {0.35f, 0.6f},
        .sizeAtEnd = 0.3f,
    };
    AddBurst(card, "Effects/Spark", 0, 18, kLook);
}

void AddStarBurst(platform::SceneObject& slot) {
    // The longest-lived star is gone 0.5 seconds after the burst; a longer lifetime would have to
    // be matched by the time the card still shows.
    constexpr core::BurstLook kLook{
        .duration = 0.5f,
        .lifetime = {0.35f, 0.5f},
        .speed = {3, 6},
        .size = {0.3f, 0.55f},
        .sizeAtEnd = 0.5f,
    };
    AddBurst(slot, "Effects/Star", 0, 24, kLook);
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
    // Durations count from Play, so each firework adds its delay to them.
    constexpr core::BurstLook kBloom{
        .duration = 1.5f,
        .lifetime = {1.1f, 1.1f},
        .speed = {0, 0},
        .size = {1.6f, 1.6f},
        .sizeAtEnd = 2.4f,
    };
    constexpr core::BurstLook kSpray{
        .duration = 1.8f,
        .lifetime = {1, 1.6f},
        .speed = {2, 4.5f},
        .size = {0.3f, 0.55f},
        .sizeAtEnd = 0.6f,
        .gravity = {0, -2.5f},
    };
    platform::SceneObject& root = engine.CreateObject("Fireworks");
    platform::ParticleSystem* first = nullptr;
    for (std::size_t i = 0; i < kFireworks.size(); ++i) {
        const Firework& f = kFireworks[i];
        // The first bloom sits on the root itself and the others hang below it, so one Play with
        // children reaches them all.
        platform::SceneObject& bloomObject =
            i == 0 ? root : engine.CreateObject("Firework" + std::to_string(i + 1), &root.transform());
        // A world position, so the root's own offset is not added: the second firework stands at
        // (-5.5, 2.6), not at (-5.5, 4.4).
        bloomObject.transform().SetPosition({f.at.x, f.at.y, 0});
        core::BurstLook bloomLook = kBloom;
        // The last bloom waits 2.4 seconds, so its duration becomes 1.5 + 2.4 = 3.9.
        bloomLook.duration += f.delay;
        auto& bloom = AddBurst(bloomObject, "Effects/Firework", f.delay, 1, bloomLook);
        if (!first) first = &bloom;

        platform::SceneObject& sprayObject = engine.CreateObject("Spray", &bloomObject.transform());
        core::BurstLook sprayLook = kSpray;
        sprayLook.duration += f.delay;
        // The spray starts 0.1 seconds after its bloom, the last one at 2.5 of its 4.2 seconds.
        AddBurst(sprayObject, f.spray, f.delay + 0.1f, 50, sprayLook);
    }
    return *first;
}

}  // namespace minigames::memory
