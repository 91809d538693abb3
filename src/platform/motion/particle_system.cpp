/*
 * Simulates and draws short-lived sprites from a pool whose live entries fill the front, up to
 * alive_. Awake sizes the pool, OnEnable registers with the render world and with the Particles
 * system, and that system calls Simulate after each LateUpdate. Simulate first ages and moves the
 * live particles, then emits new ones from bursts and the steady rate. Drawing goes through
 * DrawWorld or, under a canvas, PaintOnCanvas, and both read the same pool.
 */
#include "platform/motion/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_paint.h"

namespace platform {

template <typename Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren<ParticleSystem>(all, true);
    for (ParticleSystem* p : all) fn(*p);
}

void ParticleSystem::SetSprite(std::string_view path) {
    sprite_ = SpriteCache::Of(engine()).Load(path);
}

void ParticleSystem::SetSortingLayerName(std::string_view name) {
    sortingLayer_ = SortingLayerIndex(name);
}

void ParticleSystem::Awake() {
    // The capacity is fixed here, so changing maxParticles later has no effect. A negative value
    // gives an empty pool.
    particles_.resize(static_cast<std::size_t>(std::max(0, maxParticles)));
    // Each system draws its own numbers so that effects never shift the game's random sequence.
    rng_ = 0x9E3779B97F4A7C15ull ^ reinterpret_cast<std::uintptr_t>(this);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnEnable() {
    RenderWorld::Of(engine()).Add(*this);
    if (!registered_) Particles::Of(engine()).systems_.push_back(this);
    registered_ = true;
}

void ParticleSystem::OnDisable() {
    RenderWorld::Of(engine()).Remove(*this);
    if (Particles* all = engine().TryGet<Particles>()) std::erase(all->systems_, this);
    registered_ = false;
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // A system that is already emitting keeps its cycle. One that has stopped starts a new
        // cycle, and its living particles remain.
        if (p.emitting_) return;
        p.playing_ = p.emitting_ = true;
        p.cycleTime_ = 0;
        p.emitDebt_ = 0;
        p.nextBurst_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.playing_ = p.emitting_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        p.playing_ = p.emitting_ = false;
        // Entries from alive_ onwards count as free, so resetting the count is enough.
        p.alive_ = 0;
    });
}

// An xorshift generator, whose state must not be zero or it would return 0 for ever. The top 24
// bits, divided by 2^24, fit a float exactly and give a value from 0 up to but not including 1.
float ParticleSystem::Random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    return static_cast<float>(rng_ >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::EmitOne() {
    // With the pool full, the new particle is dropped and no living one is replaced.
    if (alive_ >= static_cast<int>(particles_.size())) return;
    Particle& p = particles_[alive_++];
    const Transform& t = transform();
    // Half the spread lies on each side: direction 90 and spread 30 on an unrotated object give
    // angles from 75 to 105.
    const float angle = direction + t.rotation() + (Random01() - 0.5f) * spread;
    const float speed = minSpeed + (maxSpeed - minSpeed) * Random01();
    p.position = t.position().xy();
    if (shapeSize.x != 0 || shapeSize.y != 0) {
        const Vector2 offset{(Random01() - 0.5f) * shapeSize.x, (Random01() - 0.5f) * shapeSize.y};
        p.position += offset.Rotated(t.rotation());
    }
    p.velocity = Vector2{speed, 0}.Rotated(angle);
    p.age = 0;
    // The lower bound keeps Simulate from dividing by a zero lifetime.
    p.lifetime = std::max(0.01f, minLifetime + (maxLifetime - minLifetime) * Random01());
    p.startSize = minSize + (maxSize - minSize) * Random01();
    p.size = p.startSize;
    p.color = startColor;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    for (int i = 0; i < alive_;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last living particle fills the gap and i stays put, so the moved one is still
            // processed in this step. The order of particles is not kept.
            p = particles_[--alive_];
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float life = p.age / p.lifetime;
        p.size = p.startSize * LerpUnclamped(1, sizeAtEnd, life);
        // Reads the system's current colours, so changing them also affects particles already out.
        p.color = Lerp(startColor, endColor, life);
        ++i;
    }
    // Emission follows the ageing loop, so new particles start to age and move in the next step.
    if (emitting_) {
        cycleTime_ += dt;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_)
            Emit(bursts[nextBurst_++].count);
        // The fraction is carried over, or low rates would emit nothing. At 0.4 particles per step
        // the debt goes 0.4, 0.8, 1.2; the third step emits one and keeps 0.2.
        emitDebt_ += emissionRate * dt;
        const int whole = static_cast<int>(emitDebt_);
        emitDebt_ -= whole;
        Emit(whole);
        if (cycleTime_ >= duration) {
            if (looping) {
                // The overshoot is kept so that cycles do not drift: 5.02 with duration 5
                // continues at 0.02. nextBurst_ only moves forward within a cycle, so bursts must
                // be sorted by time. The minimum avoids fmod by zero.
                cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
                nextBurst_ = 0;
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && alive_ == 0) playing_ = false;
}

DrawKey ParticleSystem::drawKey() const {
    return {sortingLayer_, sortingOrder, transform().position().z};
}

bool ParticleSystem::isOnCanvas() const {
    return gameObject().GetComponentInParent<Canvas>() != nullptr;
}

void ParticleSystem::DrawParticle(Renderer& renderer, const SDL_FRect& rect, Color tint) {
    if (sprite_) {
        renderer.DrawSprite(*sprite_, rect, {.tint = tint});
    } else {
        renderer.FillRect(rect, tint);
    }
}

bool ParticleSystem::DrawWorld(const WorldView& view) {
    // Checked each frame because an effect may be moved onto a canvas (or off it) while it plays.
    if (alive_ == 0 || isOnCanvas()) return false;
    const float z = transform().position().z;
    const float ppu = view.PixelsPerUnit(z);
    if (ppu <= 0) return false;
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = particles_[i];
        const SDL_FPoint at = view.ToPixels(Vector3{p.position.x, p.position.y, z});
        // The size is the side of a square centred on the particle's position.
        const float side = p.size * ppu;
        DrawParticle(view.renderer(), {at.x - side / 2, at.y - side / 2, side, side}, p.color);
    }
    return true;
}

void ParticleSystem::PaintOnCanvas(const UiPaint& paint) {
    const float pixelsPerUnit = paint.pixelsPerUnit * paint.pressScale;
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = particles_[i];
        const Color tint = paint.Tinted(p.color);
        if (tint.a <= 0) continue;
        const Vector2 at = paint.ToScreen(p.position);
        const float side = p.size * pixelsPerUnit;
        DrawParticle(paint.renderer, {at.x - side / 2, at.y - side / 2, side, side}, tint);
    }
}

Particles& Particles::Install(Engine& engine) {
    return engine.AddSystem<Particles>();
}

Particles& Particles::Of(Engine& engine) {
    if (Particles* all = engine.TryGet<Particles>()) return *all;
    return Install(engine);
}

double Particles::SecondsUntilDue(Engine& engine) {
    // Particles run on scaled time only, so a stopped clock leaves nothing to do.
    if (engine.time().timeScale() <= 0) return kNeverDue;
    for (const ParticleSystem* p : systems_) {
        if (p->isActiveAndEnabled() && p->isPlaying()) return 0;
    }
    return kNeverDue;
}

void Particles::AfterLateUpdate(Engine&, float dt) {
    for (ParticleSystem* p : systems_) {
        if (p->isActiveAndEnabled()) p->Simulate(dt);
    }
}

}  // namespace platform
