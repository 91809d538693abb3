#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/system.h"
#include "platform/ui/canvas_drawable.h"

namespace platform {

struct Particle {
    Vector2 position;  // world units (canvas units under a canvas)
    Vector2 velocity;  // per second
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float size = 1;  // after size over life
    Color color;     // after colour over life
};

// Emits sprites from its object: a rate over time and timed bursts while playing, each particle
// with a random lifetime, speed and direction within a spread, pulled by gravity, growing or
// shrinking and changing colour over its life. Simulated after LateUpdate on scaled time, into
// arrays of fixed capacity (maxParticles). In the world it draws in the world pass, in world units;
// under a canvas it draws with the canvas instead, in canvas reference units (positions, speeds,
// sizes and gravity alike), at its place among the widgets and scaled as they are.
class ParticleSystem : public Component, public WorldDrawable, public CanvasDrawable {
  public:
    struct Burst {
        float time = 0;  // seconds after Play (and after each loop start)
        int count = 0;
    };

    int maxParticles = 200;
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10;  // particles per second while emitting
    std::vector<Burst> bursts;
    float minLifetime = 1, maxLifetime = 1;
    float minSpeed = 2, maxSpeed = 2;
    float direction = 90;  // degrees, counter-clockwise from +x, in the object's rotation
    float spread = 30;     // full cone width in degrees
    // Width and height of the box particles are born in, centred on the object and turned with it
    // (world units, canvas units under a canvas); zero: they all start at the object's position.
    Vector2 shapeSize{0, 0};
    float minSize = 0.2f, maxSize = 0.2f;
    float sizeAtEnd = 1;  // size multiplier at the end of life (1 at birth)
    Color startColor = Color::White();
    Color endColor = Color::White();
    Vector2 gravity{0, 0};  // world units per second squared
    int sortingOrder = 0;

    void SetSprite(std::string_view path);
    void SetSprite(SpriteHandle sprite) { sprite_ = std::move(sprite); }
    void SetSortingLayerName(std::string_view name);

    void Play(bool withChildren = true);
    // Emission ends; particles already out live their lives.
    void Stop(bool withChildren = true);
    // Emission ends and every particle goes.
    void Clear(bool withChildren = true);
    // From Play until Stop, or until a one-cycle system has finished emitting and its last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Emits count particles at once.
    void Emit(int count);

    std::span<const Particle> particles() const {
        return {particles_.data(), static_cast<std::size_t>(alive_)};
    }
    int particleCount() const { return alive_; }

    // One step of the simulation; the Particles system calls it.
    void Simulate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    DrawKey drawKey() const override;
    bool DrawWorld(const WorldView& view) override;
    void PaintOnCanvas(const UiPaint& paint) override;
    bool isOnCanvas() const;

  private:
    void EmitOne();
    void DrawParticle(Renderer& renderer, const SDL_FRect& rect, Color tint);
    float Random01();
    template <typename Fn>
    void ForTree(bool withChildren, Fn fn);

    std::vector<Particle> particles_;
    int alive_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool registered_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    std::size_t nextBurst_ = 0;
    std::uint64_t rng_ = 0;
    SpriteHandle sprite_;
    int sortingLayer_ = 2;
};

// Advances every enabled particle system after LateUpdate.
class Particles final : public System {
  public:
    static Particles& Install(Engine& engine);
    // The engine's particle system; one that was never installed is added.
    static Particles& Of(Engine& engine);

    Particles() { systems_.reserve(64); }
    void AfterLateUpdate(Engine& engine, float dt) override;
    // Due while an enabled system plays (emits, or has particles alive).
    double SecondsUntilDue(Engine& engine) override;

  private:
    friend class ParticleSystem;
    std::vector<ParticleSystem*> systems_;
};

}  // namespace platform
