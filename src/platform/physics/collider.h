#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace platform {

class PhysicsWorld;
class RigidBody;

// A shape in the physics world. It belongs to the nearest RigidBody on its object or an ancestor; with
// none it is static (it gets a static body of its own that follows its transform). The shape is built
// from the collider object's transform relative to that body, scale included, when the collider is
// enabled; changing the object's local placement under a body later does not reshape it (change a
// shape property or toggle the collider to rebuild). The collider is in the world while the component
// is enabled and its object active; switching it off ends its contacts with exit reports.
// Do not change shapes or isTrigger from inside Box2D; in this engine's contact reports it is fine.
class Collider : public Component {
  public:
    ~Collider() override;

    // Shift of the shape in the object's local frame, units (scaled with the object).
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 local);
    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and blocks nothing; it weighs like any
    // other collider, so switching it leaves the body's mass alone.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Coulomb friction coefficient, 0 and up (pairs mix as the square root of the product).
    float friction() const { return friction_; }
    void SetFriction(float friction);
    // Restitution from 0 (no bounce) to 1 (keeps its speed); pairs take the larger.
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    // Mass per square unit; 0 adds nothing to the body's mass.
    float density() const { return density_; }
    void SetDensity(float density);

    // The body this collider moves with; null when it is static.
    RigidBody* attachedRigidbody() const { return attachedBody_; }
    // Whether the shape covers the world point (units); false while switched off.
    bool OverlapPoint(Vector2 worldPoint) const;
    // Counts up in creation order across the world; ties in point queries go to the latest.
    std::uint64_t creationIndex() const { return creationIndex_; }
    // True while the collider has shapes in the world.
    bool inWorld() const { return !fixtures_.empty(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Receives the shapes of a collider, already in the owning body's frame.
    class ShapeSink {
      public:
        virtual void Add(const b2Shape& shape) = 0;

      protected:
        ~ShapeSink() = default;
    };
    virtual void BuildShapes(ShapeSink& sink) const = 0;
    // A point of the object's local frame (units, offset not applied) in the owning body's frame.
    Vector2 ToBodyFrame(Vector2 local) const;
    // How much the object's scale stretches a radius: the larger of |x| and |y| of its world scale.
    float RadiusScale() const;
    // Rebuilds the shapes after a shape property changed.
    void Rebuild();

  private:
    friend class PhysicsWorld;
    friend class RigidBody;
    class FixtureSink;

    void Attach();
    void Detach();
    // For a collider with a static body of its own: follow the transform when it was moved.
    void SyncStaticBody();

    PhysicsWorld* world_ = nullptr;
    RigidBody* attachedBody_ = nullptr;
    b2Body* host_ = nullptr;
    b2Body* ownStatic_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::uint64_t creationIndex_ = 0;
    Vector2 offset_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    Vector2 writtenPosition_;
    float writtenRotation_ = 0;
};

}  // namespace platform
