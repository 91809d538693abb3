/*
 * Runs the Box2D simulation behind the physics components and answers point queries against it.
 * Bodies, static colliders and wheel joints register themselves as raw pointers, and each fixed
 * step goes over those lists: transforms are pushed into Box2D, the world is stepped, the
 * resulting poses are written back and the contact reports go out last. When a scene unloads, the
 * Box2D world is replaced and the surviving components are rebuilt in the new one. Point queries
 * map the fixtures Box2D finds back to their colliders through the owner table.
 */
#include "platform/physics/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_wheel_joint.h>

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_joint.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {

const b2Vec2 kGravity(0.0f, -9.81f);

class PointQuery final : public b2QueryCallback {
  public:
    PointQuery(const PhysicsWorld& world, b2Vec2 point, std::vector<Collider*>& out)
        : world_(world), point_(point), out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        // The query offers fixtures whose bounding boxes overlap, so the exact shape test decides;
        // returning true keeps the search going.
        if (!fixture->TestPoint(point_)) return true;
        Collider* owner = world_.ColliderOf(fixture);
        // A collider can own several fixtures, but it is listed once.
        if (owner && std::find(out_.begin(), out_.end(), owner) == out_.end()) out_.push_back(owner);
        return true;
    }

  private:
    const PhysicsWorld& world_;
    b2Vec2 point_;
    std::vector<Collider*>& out_;
};

}  // namespace

// Box2D removes a body's joints with the body; the components must forget theirs.
class PhysicsWorld::JointGoodbyes final : public b2DestructionListener {
  public:
    explicit JointGoodbyes(PhysicsWorld& world) : world_(world) {}
    // Clearing the pointer keeps the component from using a freed joint, and lets the next
    // FixedStep try to connect it again.
    void SayGoodbye(b2Joint* joint) override {
        for (WheelJoint* wheel : world_.joints_) {
            if (static_cast<b2Joint*>(wheel->joint_) == joint) wheel->joint_ = nullptr;
        }
    }
    void SayGoodbye(b2Fixture*) override {}

  private:
    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld() : goodbyes_(std::make_unique<JointGoodbyes>(*this)), contacts_(*this) {
    MakeWorld();
}

PhysicsWorld::~PhysicsWorld() = default;

// Listeners belong to one b2World, so each new world needs them set again; its gravity starts from
// kGravity.
void PhysicsWorld::MakeWorld() {
    world_ = std::make_unique<b2World>(kGravity);
    world_->SetContactListener(&contacts_);
    world_->SetDestructionListener(goodbyes_.get());
}

Vector2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 unitsPerSecondSquared) {
    world_->SetGravity(b2Vec2(unitsPerSecondSquared.x, unitsPerSecondSquared.y));
}

void PhysicsWorld::FixedStep(Engine&, float dt) {
    for (WheelJoint* joint : joints_) {
        // A joint without a Box2D counterpart is tried again before every step until it connects.
        if (!joint->joint_) joint->TryConnect();
    }
    for (RigidBody* body : bodies_) {
        if (body->body_ && body->body_->IsEnabled()) body->SyncFromTransform();
    }
    for (Collider* collider : staticColliders_) collider->SyncStaticBody();

    world_->Step(dt, kVelocityIterations, kPositionIterations);
    ++stepCount_;

    auto moves = [](const RigidBody* body) {
        return body->body_ && body->body_->IsEnabled() && body->body_->GetType() != b2_staticBody;
    };
    for (RigidBody* body : bodies_) {
        if (moves(body)) body->WritePoseToTransform();
    }
    // A body under another body's object was written before its parent moved; write it again.
    for (RigidBody* body : bodies_) {
        if (moves(body) && body->transform().parent()) body->WritePoseToTransform();
    }
    // Remembered only after both write passes, since writing a parent's pose can still shift a
    // child written earlier.
    for (RigidBody* body : bodies_) {
        if (moves(body)) body->RememberWrittenPose();
    }
    // Sent after the poses are written, so receivers see transforms that match this step.
    contacts_.Dispatch();
}

// One awake non-static body makes a step due at once; with all of them asleep, or time stopped,
// there is nothing to simulate.
double PhysicsWorld::SecondsUntilDue(Engine& engine) {
    if (engine.time().timeScale() <= 0) return kNeverDue;
    for (const b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody && body->IsAwake()) return 0;
    }
    return kNeverDue;
}

void PhysicsWorld::OnSceneUnloaded(Engine&) {
    // Whatever survived the unload (objects kept across scenes) moves into the new world.
    std::vector<RigidBody*> bodies(bodies_);
    // Copied because the member list is emptied below, while these colliders are still needed for
    // attaching again.
    std::vector<Collider*> colliders(staticColliders_);
    for (RigidBody* body : bodies)
        colliders.insert(colliders.end(), body->colliders_.begin(), body->colliders_.end());
    for (Collider* collider : colliders) collider->Detach();
    // Destroying a whole b2World does not call SayGoodbye, so the pointers are cleared by hand;
    // FixedStep then reconnects the joints.
    for (WheelJoint* joint : joints_) joint->joint_ = nullptr;
    for (RigidBody* body : bodies) body->body_ = nullptr;
    contacts_.Clear();
    fixtureOwners_.clear();
    staticColliders_.clear();
    MakeWorld();
    // Bodies come before colliders, because fixtures are created on a body that must already
    // exist.
    for (RigidBody* body : bodies) body->CreateBody(*this);
    for (Collider* collider : colliders) {
        if (collider->isActiveAndEnabled()) collider->Attach();
    }
}

void PhysicsWorld::OverlapPoint(Vector2 worldPoint, std::vector<Collider*>& out) const {
    out.clear();
    const b2Vec2 p(worldPoint.x, worldPoint.y);
    b2AABB box;
    // A small box around the point only gathers candidates: with a slop of 0.005, x = 2 searches
    // 1.995 to 2.005. PointQuery then tests the point itself.
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    PointQuery query(*this, p, out);
    world_->QueryAABB(&query, box);
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vector2 worldPoint) const {
    std::vector<Collider*> found;
    OverlapPoint(worldPoint, found);
    return found;
}

// Higher rank wins, then smaller z, then the later created collider. At equal rank, z = -1 beats z
// = 0 whatever the creation order. Without a rank function all ranks are 0; with no hit the result
// is null.
Collider* PhysicsWorld::TopmostAt(Vector2 worldPoint) const {
    std::vector<Collider*> found;
    OverlapPoint(worldPoint, found);
    Collider* best = nullptr;
    int bestRank = 0;
    float bestZ = 0;
    for (Collider* c : found) {
        const int rank = rank_ ? rank_(*c) : 0;
        const float z = c->transform().position().z;
        const bool better = !best || rank > bestRank || (rank == bestRank && z < bestZ) ||
                            (rank == bestRank && z == bestZ && c->creationIndex() > best->creationIndex());
        if (better) {
            best = c;
            bestRank = rank;
            bestZ = z;
        }
    }
    return best;
}

Collider* PhysicsWorld::ColliderOf(const b2Fixture* fixture) const {
    auto it = fixtureOwners_.find(fixture);
    return it == fixtureOwners_.end() ? nullptr : it->second;
}

void PhysicsWorld::Register(RigidBody& body) {
    bodies_.push_back(&body);
}
void PhysicsWorld::Unregister(RigidBody& body) {
    std::erase(bodies_, &body);
}
void PhysicsWorld::RegisterStatic(Collider& collider) {
    staticColliders_.push_back(&collider);
}
void PhysicsWorld::UnregisterStatic(Collider& collider) {
    std::erase(staticColliders_, &collider);
}
void PhysicsWorld::Register(WheelJoint& joint) {
    joints_.push_back(&joint);
}
void PhysicsWorld::Unregister(WheelJoint& joint) {
    std::erase(joints_, &joint);
}

}  // namespace platform
