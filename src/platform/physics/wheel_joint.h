#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class b2WheelJoint;

namespace platform {

class PhysicsWorld;
class RigidBody;

// A wheel on a spring: joins the body this component sits on (the nearest RigidBody on its object or
// an ancestor) to `connectedBody` (the wheel). The wheel may slide along `axis` against the suspension
// spring and turns freely, or by the motor when it is on. The Box2D joint is made at the first physics
// step where both bodies exist; set the placement fields before that.
class WheelJoint : public Component {
  public:
    ~WheelJoint() override;

    Handle<RigidBody> connectedBody;
    Vector2 anchor;           // on this body, its local frame, units
    Vector2 connectedAnchor;  // on the wheel, its local frame, units (the wheel's centre by default)
    Vector2 axis{0, 1};       // suspension direction in this body's local frame

    // Suspension spring: natural frequency in hertz and damping ratio (0 none, 1 critical).
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    // The wheel's speed relative to this body that the motor drives towards, degrees per second,
    // counter-clockwise positive.
    float motorSpeed() const { return motorSpeed_; }
    void SetMotorSpeed(float degreesPerSecond);
    // The most torque the motor may use, N·m (mass·units²/s²).
    float maxMotorTorque() const { return maxMotorTorque_; }
    void SetMaxMotorTorque(float torque);

    // The wheel's angular speed relative to this body, degrees per second; 0 until the joint exists.
    float jointSpeed() const;
    bool isConnected() const { return joint_ != nullptr; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;

    // Makes the Box2D joint when it is owed and both bodies exist.
    void TryConnect();
    void Disconnect();
    void ApplySpring();

    PhysicsWorld* world_ = nullptr;
    b2WheelJoint* joint_ = nullptr;
    float frequency_ = 5;
    float dampingRatio_ = 0.7f;
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 10000;
};

}  // namespace platform
