/*
 * Ties a collider component to fixtures on a Box2D body. Enabling runs Attach, which picks the
 * body and lets the subclass's BuildShapes feed a sink that creates the fixtures; disabling runs
 * Detach, which takes them out again. Shape and trigger changes go through both by way of Rebuild,
 * while friction, bounciness and density are changed on the live fixtures. Awake has to come
 * first, as Attach does nothing without the world.
 */
#include "platform/physics/collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Gives each new fixture the collider's current material and records it twice: in the collider's
// list for Detach, and in the world so contacts can find their collider. CreateFixture clones the
// shape, so BuildShapes may pass a local one.
class Collider::FixtureSink final : public ShapeSink {
  public:
    FixtureSink(Collider& collider, b2Body& body) : collider_(collider), body_(body) {}
    void Add(const b2Shape& shape) override {
        b2FixtureDef def;
        def.shape = &shape;
        def.friction = collider_.friction_;
        def.restitution = collider_.bounciness_;
        def.density = collider_.density_;
        def.isSensor = collider_.isTrigger_;
        b2Fixture* fixture = body_.CreateFixture(&def);
        collider_.fixtures_.push_back(fixture);
        collider_.world_->AddFixture(fixture, collider_);
    }

  private:
    Collider& collider_;
    b2Body& body_;
};

Collider::~Collider() = default;

void Collider::Awake() {
    world_ = &engine().Get<PhysicsWorld>();
    creationIndex_ = world_->NextCreationIndex();
}

void Collider::OnEnable() {
    Attach();
}

void Collider::OnDisable() {
    Detach();
}

void Collider::OnDestroy() {
    Detach();
    if (world_) world_->contacts().Forget(*this);
}

void Collider::Attach() {
    if (!world_ || inWorld()) return;
    RigidBody* body = gameObject().GetComponentInParent<RigidBody>();
    // A RigidBody that has no Box2D body yet is passed over, and the collider becomes static.
    if (body && body->box2dBody()) {
        attachedBody_ = body;
        host_ = body->box2dBody();
        body->colliders_.push_back(this);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        const Vector3 p = transform().position();
        def.position.Set(p.x, p.y);
        def.angle = transform().rotation() * kDegToRad;
        ownStatic_ = world_->box2d().CreateBody(&def);
        host_ = ownStatic_;
        // Remembers the pose just given to the body, so SyncStaticBody can tell whether the
        // transform has moved since.
        writtenPosition_ = p.xy();
        writtenRotation_ = transform().rotation();
        world_->RegisterStatic(*this);
    }
    FixtureSink sink(*this, *host_);
    BuildShapes(sink);
    // Comes after BuildShapes so that the new fixtures are on the body when its mass is worked
    // out.
    if (attachedBody_) attachedBody_->ApplyMass();
    // A sleeping body would not notice its new shape until something touched it.
    host_->SetAwake(true);
}

void Collider::Detach() {
    if (!host_) return;
    for (b2Fixture* fixture : fixtures_) {
        // Box2D ends the fixture's contacts inside DestroyFixture; the reports still need its owner.
        host_->DestroyFixture(fixture);
        world_->RemoveFixture(fixture);
    }
    fixtures_.clear();
    if (attachedBody_) {
        host_->SetAwake(true);
        std::erase(attachedBody_->colliders_, this);
        // By now the fixtures are destroyed and this collider is off the body's list, so neither
        // counts towards the new mass.
        attachedBody_->ApplyMass();
        attachedBody_ = nullptr;
    }
    if (ownStatic_) {
        world_->UnregisterStatic(*this);
        world_->box2d().DestroyBody(ownStatic_);
        ownStatic_ = nullptr;
    }
    host_ = nullptr;
}

void Collider::Rebuild() {
    // While detached, a changed property just waits for the next Attach. Otherwise the full round
    // trip also looks up the owning body again.
    if (!host_) return;
    Detach();
    Attach();
}

void Collider::SyncStaticBody() {
    const Vector3 p = transform().position();
    const float angle = transform().rotation();
    // Exact comparison is enough here, since an untouched transform returns the same floats, and
    // it spares a resting body a needless SetTransform.
    if (p.x == writtenPosition_.x && p.y == writtenPosition_.y && angle == writtenRotation_) return;
    ownStatic_->SetTransform(b2Vec2(p.x, p.y), angle * kDegToRad);
    writtenPosition_ = p.xy();
    writtenRotation_ = angle;
}

// Only the host's position and rotation are undone, so scale stays baked into the shape; a Box2D
// body has none. With the host at (10, 0) turned by 90 degrees, world point (10, 2) is (0, 2) away
// and becomes (2, 0).
Vector2 Collider::ToBodyFrame(Vector2 local) const {
    // Relative to the body's transform rather than its Box2D pose, which may be a step behind a move.
    const Transform& host = attachedBody_ ? attachedBody_->transform() : transform();
    const Vector3 world = transform().TransformPoint(Vector3(local.x, local.y, 0));
    const Vector3 origin = host.position();
    return Vector2(world.x - origin.x, world.y - origin.y).Rotated(-host.rotation());
}

float Collider::RadiusScale() const {
    const Vector3 scale = transform().lossyScale();
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

void Collider::SetOffset(Vector2 local) {
    offset_ = local;
    Rebuild();
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // A fresh fixture ends the old contacts and starts new ones of the new kind, with their reports.
    Rebuild();
}

void Collider::SetFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* fixture : fixtures_) fixture->SetFriction(friction);
    if (!host_) return;
    // Box2D stores the mixed friction in a contact when it is created, so existing contacts would
    // keep the old value without this reset.
    for (b2ContactEdge* edge = host_->GetContactList(); edge; edge = edge->next)
        edge->contact->ResetFriction();
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* fixture : fixtures_) fixture->SetRestitution(bounciness);
    if (!host_) return;
    for (b2ContactEdge* edge = host_->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetRestitution();
    }
}

void Collider::SetDensity(float density) {
    density_ = density;
    for (b2Fixture* fixture : fixtures_) fixture->SetDensity(density);
    // Changing a fixture's density does not by itself update the body's mass in Box2D.
    if (attachedBody_) attachedBody_->ApplyMass();
}

bool Collider::OverlapPoint(Vector2 worldPoint) const {
    const b2Vec2 p(worldPoint.x, worldPoint.y);
    return std::any_of(fixtures_.begin(), fixtures_.end(), [&](b2Fixture* f) { return f->TestPoint(p); });
}

}  // namespace platform
