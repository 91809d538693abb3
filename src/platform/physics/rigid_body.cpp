/*
 * Wraps one Box2D body and keeps the settings that must outlive it. Setters store their value and
 * pass it on if a body exists, so CreateBody can rebuild an equal body at Awake or in a new world;
 * velocities are not stored and need a live body. Box2D recomputes mass from the shapes on several
 * occasions, and ApplyMass puts the chosen mass, centre and inertia back afterwards. The written
 * pose is how SyncFromTransform tells a transform moved from outside from one the physics step
 * wrote.
 */
#include "platform/physics/rigid_body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/units.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {

using physics_units::FromB2;
using physics_units::ToB2;

namespace {

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// b2MassData wants the inertia about the body origin. A body that cannot turn (no area, or frozen)
// gets 0, which Box2D reads as "no rotation"; anything else would trip its positive-inertia check.
float InertiaAboutOrigin(float aboutCentre, const b2MassData& data) {
    if (aboutCentre <= 1e-9f) return 0;
    // The parallel axis rule: with mass 2, centre (3, 0) and 4 about the centre, the result is 4 +
    // 2 * 9 = 22.
    return aboutCentre + data.mass * b2Dot(data.center, data.center);
}

}  // namespace

RigidBody::~RigidBody() = default;

void RigidBody::Awake() {
    world_ = &engine().Get<PhysicsWorld>();
    CreateBody(*world_);
    world_->Register(*this);
}

// The order matters: the pose is remembered so that the first step sees no teleport, and the mass
// comes last because it depends on the fixtures of the adopted colliders. A previous body_ is
// overwritten without being destroyed, so the caller has to have dealt with it.
void RigidBody::CreateBody(PhysicsWorld& world) {
    b2BodyDef def;
    def.type = ToB2(bodyType_);
    const Vector3 p = transform().position();
    def.position.Set(p.x, p.y);
    def.angle = transform().rotation() * kDegToRad;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.linearDamping = linearDamping_;
    def.angularDamping = angularDamping_;
    def.enabled = isActiveAndEnabled();
    body_ = world.box2d().CreateBody(&def);
    RememberWrittenPose();
    AdoptColliders();
    ApplyMass();
}

// Forgets the body but does not destroy it; the caller must keep the pointer for DestroyBody, as
// OnDestroy does. The loop runs over a copy so that Detach may change colliders_.
void RigidBody::DropBody() {
    for (Collider* collider : std::vector<Collider*>(colliders_)) collider->Detach();
    body_ = nullptr;
}

void RigidBody::AdoptColliders() {
    std::vector<Collider*> found;
    gameObject().GetComponentsInChildren<Collider>(found);
    for (Collider* collider : found) {
        if (collider->attachedBody_ == this || !collider->inWorld()) continue;
        // A collider belongs to the nearest body at or above its object, so those under a nested
        // body are left to that one.
        if (collider->gameObject().GetComponentInParent<RigidBody>() != this) continue;
        collider->Detach();
        collider->Attach();
    }
}

void RigidBody::OnEnable() {
    // Disabling keeps the body, its fixtures and its settings; Box2D leaves it out of the
    // simulation, and FixedStep skips it in both directions.
    if (body_) body_->SetEnabled(true);
}

void RigidBody::OnDisable() {
    if (body_) body_->SetEnabled(false);
}

void RigidBody::OnDestroy() {
    // Null when Awake never ran, in which case nothing was registered or created.
    if (!world_) return;
    world_->Unregister(*this);
    if (!body_) return;
    // Colliders left behind (this component alone is destroyed) move to the next body up, or stand.
    std::vector<Collider*> orphans(colliders_);
    b2Body* doomed = body_;
    DropBody();
    world_->box2d().DestroyBody(doomed);
    // Attached only once the old body is gone and this component is off the world's list. Inactive
    // or disabled colliders stay detached.
    for (Collider* collider : orphans) {
        if (collider->isActiveAndEnabled()) collider->Attach();
    }
}

void RigidBody::SetBodyType(BodyType type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    // Changing the type makes Box2D recompute the mass from the shapes, so the overrides are
    // applied again.
    ApplyMass();
    body_->SetAwake(true);
}

Vector2 RigidBody::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : Vector2{};
}

void RigidBody::SetVelocity(Vector2 unitsPerSecond) {
    if (body_) body_->SetLinearVelocity(ToB2(unitsPerSecond));
}

float RigidBody::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0.0f;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void RigidBody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // Box2D does not integrate a sleeping body, so without waking it a new scale would have no
    // effect until something else did.
    body_->SetAwake(true);
}

void RigidBody::SetFreezeRotation(bool frozen) {
    freezeRotation_ = frozen;
    if (!body_ || body_->IsFixedRotation() == frozen) return;
    // Box2D recomputes the mass from the shapes here, which would lose a set mass or centre.
    body_->SetFixedRotation(frozen);
    ApplyMass();
}

void RigidBody::SetLinearDamping(float perSecond) {
    linearDamping_ = perSecond;
    if (body_) body_->SetLinearDamping(perSecond);
}

void RigidBody::SetAngularDamping(float perSecond) {
    angularDamping_ = perSecond;
    if (body_) body_->SetAngularDamping(perSecond);
}

float RigidBody::mass() const {
    return body_ ? body_->GetMass() : massOverride_.value_or(0.0f);
}

void RigidBody::SetMass(float mass) {
    if (mass <= 0) return;
    massOverride_ = mass;
    ApplyMass();
}

float RigidBody::inertia() const {
    if (!body_) return 0;
    const b2Vec2 c = body_->GetLocalCenter();
    // Box2D reports inertia about the body origin, so the part due to the centre's offset is taken
    // off: 22 with mass 2 and centre (3, 0) gives back 4.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

void RigidBody::SetInertia(float aboutCentre) {
    if (aboutCentre <= 0) return;
    inertiaOverride_ = aboutCentre;
    ApplyMass();
}

Vector2 RigidBody::centerOfMass() const {
    return body_ ? FromB2(body_->GetLocalCenter()) : centerOverride_.value_or(Vector2{});
}

void RigidBody::SetCenterOfMass(Vector2 local) {
    centerOverride_ = local;
    // Without a body, or with one that is not dynamic, the centre is only stored; ApplyMass uses
    // it once there is a dynamic body.
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    b2MassData data;
    body_->GetMassData(&data);
    // b2MassData's inertia is about the body origin: keep the part about the centre, move the centre.
    const float aboutCentre = data.I - data.mass * b2Dot(data.center, data.center);
    data.center = ToB2(local);
    data.I = InertiaAboutOrigin(aboutCentre, data);
    body_->SetMassData(&data);
}

Vector2 RigidBody::worldCenterOfMass() const {
    return body_ ? FromB2(body_->GetWorldCenter()) : position();
}

// Starts from the shapes' own mass every time, so repeated calls do not pile one override on
// another. Mass and inertia are settled about the centre first, and only then is the inertia moved
// to the origin, because that shift needs the final mass and centre.
void RigidBody::ApplyMass() {
    if (!body_) return;
    body_->ResetMassData();
    if (body_->GetType() != b2_dynamicBody) return;
    b2MassData data;
    body_->GetMassData(&data);
    // Box2D 2.4 lets a body without weighty shapes keep mass 0, and gravity then no longer moves it.
    if (!massOverride_ && !centerOverride_ && !inertiaOverride_ && data.mass > 0) return;
    float aboutCentre = data.I - data.mass * b2Dot(data.center, data.center);
    // Also keeps the division below from dividing by zero. The inertia of such a body stays 0, so
    // it moves but does not turn unless an inertia was set.
    if (data.mass <= 0) data.mass = 1;
    if (massOverride_) {
        // Inertia grows in proportion to mass for the same shape: mass 2 with inertia 4, set to
        // mass 6, gives 4 * 3 = 12.
        aboutCentre *= *massOverride_ / data.mass;
        data.mass = *massOverride_;
    }
    // A set inertia replaces the scaled one. For a frozen body it is passed over, leaving the 0
    // that stops rotation, and it applies again once the body is unfrozen.
    if (inertiaOverride_ && !freezeRotation_) aboutCentre = *inertiaOverride_;
    if (centerOverride_) data.center = ToB2(*centerOverride_);
    data.I = InertiaAboutOrigin(aboutCentre, data);
    body_->SetMassData(&data);
}

Vector2 RigidBody::position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform().position().xy();
}

float RigidBody::rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation();
}

void RigidBody::AddForce(Vector2 force, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse) {
        // The flag wakes a sleeping body, which would otherwise ignore the push. An impulse
        // changes the velocity at once, while a force acts over the next step.
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

void RigidBody::AddForceAtPosition(Vector2 force, Vector2 worldPoint) {
    if (body_) body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void RigidBody::AddImpulseAtPosition(Vector2 impulse, Vector2 worldPoint) {
    if (body_) body_->ApplyLinearImpulse(ToB2(impulse), ToB2(worldPoint), true);
}

void RigidBody::AddTorque(float torque) {
    if (body_) body_->ApplyTorque(torque, true);
}

void RigidBody::AddTorqueImpulse(float impulse) {
    if (body_) body_->ApplyAngularImpulse(impulse, true);
}

bool RigidBody::IsAwake() const {
    return body_ && body_->IsAwake();
}

void RigidBody::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void RigidBody::SyncFromTransform() {
    const Vector3 p = transform().position();
    const float angle = transform().rotation();
    // Exact comparison works because the remembered values were read from the transform itself. If
    // the step left x at 2 and a script sets 5, the body jumps to 5 and keeps its velocity; a
    // change of z alone does nothing.
    if (p.x == writtenPosition_.x && p.y == writtenPosition_.y && angle == writtenRotation_) return;
    body_->SetTransform(b2Vec2(p.x, p.y), angle * kDegToRad);
    body_->SetAwake(true);
    writtenPosition_ = p.xy();
    writtenRotation_ = angle;
}

void RigidBody::WritePoseToTransform() {
    const b2Vec2& p = body_->GetPosition();
    Transform& t = transform();
    // Box2D has no depth, so the object's own z is kept.
    t.SetPosition(Vector3(p.x, p.y, t.position().z));
    t.SetRotation(body_->GetAngle() * kRadToDeg);
}

void RigidBody::RememberWrittenPose() {
    // Read back from the transform instead of the body, since conversion to degrees or through a
    // parent may round the values and the next comparison is exact.
    writtenPosition_ = transform().position().xy();
    writtenRotation_ = transform().rotation();
}

}  // namespace platform
