#pragma once

#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

class b2Body;

namespace platform {

class Collider;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

// How AddForce treats its vector: a force (newtons, mass·units/s², spread over the coming step) or an
// impulse (newton-seconds, mass·units/s, applied at once).
enum class ForceMode { Force, Impulse };

// A simulated body. Its pose follows the Box2D body after every physics step (x, y and rotation; the
// transform's z is left alone); moving the transform teleports the body at the next step. Colliders on
// this object and on descendants without a body of their own make up its shape. The body exists from
// Awake to OnDestroy and takes part in the simulation while the component is enabled and its object
// active. Calls that act on the body (impulses, velocities) do nothing before Awake.
class RigidBody : public Component {
  public:
    ~RigidBody() override;

    BodyType bodyType() const { return bodyType_; }
    void SetBodyType(BodyType type);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
    // Kinematic bodies move only by their velocity; false makes the body dynamic again.
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    // Units per second, world axes.
    Vector2 velocity() const;
    void SetVelocity(Vector2 unitsPerSecond);
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Multiplies gravity (0, −9.81 units/s²) for this body; negative values make it rise.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Keeps the body's angle: torques and torque impulses no longer turn it and its angular speed is 0.
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool frozen);
    // Units per second and degrees per second lost per second of motion (Box2D damping).
    void SetLinearDamping(float perSecond);
    void SetAngularDamping(float perSecond);

    // Mass in mass units (density × area unless set). Setting it scales the inertia with it and keeps
    // it through later collider changes.
    float mass() const;
    void SetMass(float mass);
    // Rotational inertia about the centre of mass, mass·units². Setting it (above 0) replaces what
    // the shapes give, and lets a body without area, such as a picture on a string, turn.
    float inertia() const;
    void SetInertia(float aboutCentre);
    // Centre of mass in the body's local frame, units. Setting it keeps the mass and the inertia about
    // the centre (the body simply balances on another point) and keeps it through collider changes.
    Vector2 centerOfMass() const;
    void SetCenterOfMass(Vector2 local);
    Vector2 worldCenterOfMass() const;

    // World position of the body's origin, units, and its angle, degrees counter-clockwise (not
    // wrapped: two turns read 720). This is what the transform shows after a step.
    Vector2 position() const;
    float rotation() const;

    // At the centre of mass: force in newtons (mass·units/s²) or impulse in newton-seconds.
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    void AddImpulse(Vector2 impulse) { AddForce(impulse, ForceMode::Impulse); }
    // At a world point (units): the off-centre part also turns the body.
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint);
    void AddImpulseAtPosition(Vector2 impulse, Vector2 worldPoint);
    // Torque in Box2D's own N·m (mass·units²/s²), applied over the coming step.
    void AddTorque(float torque);
    // Box2D's own angular impulse: the angular speed changes by impulse / inertia radians per second
    // (shown by angularVelocity() in degrees per second). Negative turns clockwise.
    void AddTorqueImpulse(float impulse);

    bool IsAwake() const;
    void WakeUp();

    // The Box2D body, for joints; null before Awake and after OnDestroy.
    b2Body* box2dBody() const { return body_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Collider;
    friend class PhysicsWorld;

    void ApplyMass();
    void CreateBody(PhysicsWorld& world);
    void DropBody();
    void AdoptColliders();
    // Teleport when the transform no longer shows the pose written last.
    void SyncFromTransform();
    void WritePoseToTransform();
    void RememberWrittenPose();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    BodyType bodyType_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    std::optional<float> massOverride_;
    std::optional<float> inertiaOverride_;
    std::optional<Vector2> centerOverride_;
    std::vector<Collider*> colliders_;
    Vector2 writtenPosition_;
    float writtenRotation_ = 0;
};

}  // namespace platform
