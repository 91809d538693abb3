#pragma once

#include <box2d/b2_world.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/math.h"
#include "platform/physics/contact_tracker.h"
#include "platform/scene/system.h"

namespace platform {

class Collider;
class ConstantForce;
class RigidBody;
class WheelJoint;

// The physics system: one Box2D world per scene (made anew when a scene is unloaded), gravity
// (0, −9.81) units/s², stepped once per engine physics step (0.02 s, 8 velocity and 3 position
// iterations). Each step: transforms that were moved teleport their bodies, Box2D steps, bodies write
// their pose back to their transforms, then contact reports go out. Components reach it with
// engine().Get<PhysicsWorld>().
class PhysicsWorld final : public System {
  public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    ~PhysicsWorld() override;

    b2World& box2d() { return *world_; }
    // Units per second squared.
    Vector2 gravity() const;
    void SetGravity(Vector2 unitsPerSecondSquared);

    // Every collider whose shape covers the world point (units), triggers included; `out` is cleared.
    void OverlapPoint(Vector2 worldPoint, std::vector<Collider*>& out) const;
    std::vector<Collider*> OverlapPoint(Vector2 worldPoint) const;
    // The collider a pointer at this world point lands on, or null. Topmost means, in order: the
    // highest rank from the ranking function (the drawing layer can install one from its sorting
    // layers and orders; without it every collider ranks 0), then the smallest world z of the
    // collider's object (nearest the camera), then the latest created.
    Collider* TopmostAt(Vector2 worldPoint) const;
    void SetRankFunction(std::function<int(const Collider&)> rank) { rank_ = std::move(rank); }

    // The collider that owns a Box2D fixture, or null.
    Collider* ColliderOf(const b2Fixture* fixture) const;
    // Physics steps taken in this world.
    std::uint64_t stepCount() const { return stepCount_; }

    void FixedStep(Engine& engine, float dt) override;
    void OnSceneUnloaded(Engine& engine) override;
    // Due while a moving body is awake (Box2D puts a body to sleep once it has rested half a second).
    double SecondsUntilDue(Engine& engine) override;

  private:
    friend class Collider;
    friend class RigidBody;
    friend class WheelJoint;

    class JointGoodbyes;

    void Register(RigidBody& body);
    void Unregister(RigidBody& body);
    void RegisterStatic(Collider& collider);
    void UnregisterStatic(Collider& collider);
    void Register(WheelJoint& joint);
    void Unregister(WheelJoint& joint);
    void AddFixture(const b2Fixture* fixture, Collider& owner) { fixtureOwners_[fixture] = &owner; }
    void RemoveFixture(const b2Fixture* fixture) { fixtureOwners_.erase(fixture); }
    std::uint64_t NextCreationIndex() { return ++creationCounter_; }
    ContactTracker& contacts() { return contacts_; }
    void MakeWorld();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<JointGoodbyes> goodbyes_;
    ContactTracker contacts_;
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> staticColliders_;
    std::vector<WheelJoint*> joints_;
    std::unordered_map<const b2Fixture*, Collider*> fixtureOwners_;
    std::function<int(const Collider&)> rank_;
    std::uint64_t creationCounter_ = 0;
    std::uint64_t stepCount_ = 0;
};

}  // namespace platform
