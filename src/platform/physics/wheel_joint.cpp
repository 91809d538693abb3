/*
 * Keeps a Box2D wheel joint alive while the component is enabled and both bodies exist. TryConnect
 * builds the joint from the stored fields, and Disconnect removes it. The setters store their
 * value first and then update a live joint, so values set early are picked up when it is built.
 * Angular speeds are degrees here and radians in Box2D.
 */
#include "platform/physics/wheel_joint.h"

#include <box2d/b2_body.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {

WheelJoint::~WheelJoint() = default;

void WheelJoint::Awake() {
    world_ = &engine().Get<PhysicsWorld>();
    world_->Register(*this);
}

void WheelJoint::OnEnable() {
    TryConnect();
}

void WheelJoint::OnDisable() {
    Disconnect();
}

void WheelJoint::OnDestroy() {
    Disconnect();
    if (world_) world_->Unregister(*this);
}

void WheelJoint::TryConnect() {
    // A live joint ends the call here, so repeated calls cannot create a second one.
    if (joint_ || !world_ || !isActiveAndEnabled()) return;
    RigidBody* own = gameObject().GetComponentInParent<RigidBody>();
    RigidBody* wheel = connectedBody.get();
    // When a body is not ready yet, joint_ stays null and a later call can try again. A body is
    // not joined to itself.
    if (!own || !wheel || own == wheel || !own->box2dBody() || !wheel->box2dBody()) return;
    b2WheelJointDef def;
    def.bodyA = own->box2dBody();
    def.bodyB = wheel->box2dBody();
    def.localAnchorA.Set(anchor.x, anchor.y);
    def.localAnchorB.Set(connectedAnchor.x, connectedAnchor.y);
    const float length = axis.Length();
    // The axis is scaled to length 1, so (0, 2) becomes (0, 1); a zero axis falls back to up
    // instead of dividing by zero.
    def.localAxisA = length > 0 ? b2Vec2(axis.x / length, axis.y / length) : b2Vec2(0, 1);
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_ * kDegToRad;
    def.maxMotorTorque = maxMotorTorque_;
    // Stiffness and damping depend on the two bodies' masses, so both bodies must be in the
    // definition first.
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, def.bodyA, def.bodyB);
    joint_ = static_cast<b2WheelJoint*>(world_->box2d().CreateJoint(&def));
}

void WheelJoint::Disconnect() {
    if (!joint_) return;
    world_->box2d().DestroyJoint(joint_);
    // Null marks the joint as gone, which lets TryConnect build a new one.
    joint_ = nullptr;
}

void WheelJoint::ApplySpring() {
    if (!joint_) return;
    float stiffness = 0, damping = 0;
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, joint_->GetBodyA(), joint_->GetBodyB());
    joint_->SetStiffness(stiffness);
    joint_->SetDamping(damping);
}

void WheelJoint::SetFrequency(float hertz) {
    frequency_ = hertz;
    ApplySpring();
}

void WheelJoint::SetDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    ApplySpring();
}

void WheelJoint::SetUseMotor(bool on) {
    useMotor_ = on;
    if (joint_) joint_->EnableMotor(on);
}

void WheelJoint::SetMotorSpeed(float degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    if (joint_) joint_->SetMotorSpeed(degreesPerSecond * kDegToRad);
}

void WheelJoint::SetMaxMotorTorque(float torque) {
    maxMotorTorque_ = torque;
    if (joint_) joint_->SetMaxMotorTorque(torque);
}

float WheelJoint::jointSpeed() const {
    return joint_ ? joint_->GetJointAngularSpeed() * kRadToDeg : 0.0f;
}

}  // namespace platform
