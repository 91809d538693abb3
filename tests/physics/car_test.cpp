#include <cmath>

#include "physics_fixture.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/wheel_joint.h"

namespace physics_testing {
namespace {

using platform::RigidBody;

// Adds the same torque impulse to each wheel before every physics step while the wheels turn slower
// than 2000 degrees per second, as the car's gas pedal does.
class Pedal : public platform::Component {
  public:
    std::vector<RigidBody*> wheels;
    float impulse = -0.1f;
    void FixedUpdate() override {
        for (RigidBody* wheel : wheels) {
            if (std::abs(wheel->angularVelocity()) < 2000) wheel->AddTorqueImpulse(impulse);
        }
    }
};

class CarTest : public PhysicsTest {
  protected:
    static constexpr float kWheelRadius = 0.45f;

    // A 2.6 × 0.7 body of mass 8 on two wheels of mass 1, the wheels children of the body.
    RigidBody& MakeCar(Vector3 at) {
        RigidBody& body = MakeBox("Car", at, {2.6f, 0.7f});
        body.SetMass(8);
        auto& pedal = body.gameObject().AddComponent<Pedal>();
        for (float side : {-0.85f, 0.85f}) {
            platform::SceneObject& wheelObject =
                Make(side < 0 ? "BackWheel" : "FrontWheel", {at.x + side, at.y - 0.45f}, &body.transform());
            auto& circle = wheelObject.AddComponent<platform::CircleCollider>();
            circle.SetRadius(kWheelRadius);
            circle.SetFriction(0.9f);
            RigidBody& wheel = wheelObject.AddComponent<RigidBody>();
            wheel.SetMass(1);
            auto& joint = body.gameObject().AddComponent<platform::WheelJoint>();
            joint.connectedBody = &wheel;
            joint.anchor = {side, -0.45f};
            joint.SetFrequency(5);
            joint.SetDampingRatio(0.7f);
            pedal.wheels.push_back(&wheel);
        }
        return body;
    }
};

TEST_F(CarTest, CarOnWheelJointsClimbsASlopeUnderNegativeTorqueImpulses) {
    // Rises 1 unit in 10 to the right.
    MakeGround({{-10, -1}, {40, 4}}).SetFriction(0.9f);
    RigidBody& car = MakeCar({0, 0.8f});
    Pedal& pedal = *car.GetComponent<Pedal>();

    Step(150);

    EXPECT_GT(car.position().x, 5) << "the car should have climbed to the right";
    EXPECT_LT(std::abs(car.rotation() - 5.7f), 15);  // sits along the slope, not flipped
    for (RigidBody* wheel : pedal.wheels) {
        const float rollingDegrees = -car.velocity().Length() / kWheelRadius * platform::kRadToDeg;
        EXPECT_LT(wheel->angularVelocity(), -100);
        EXPECT_NEAR(wheel->angularVelocity(), rollingDegrees, std::abs(rollingDegrees) * 0.3f);
        // A child of the moving car body, the wheel still shows its own body's pose.
        const Vector3 wheelAt = wheel->transform().position();
        EXPECT_LT(platform::Distance(wheelAt, Vector3(wheel->position())), 1e-4f);
    }
}

TEST_F(CarTest, WheelMotorTurnsAtItsSpeedInDegreesPerSecond) {
    RigidBody& car = MakeCar({0, 5});
    car.SetKinematic(true);
    car.GetComponent<Pedal>()->impulse = 0;
    auto joints = car.gameObject().GetComponents<platform::WheelJoint>();
    for (auto* joint : joints) {
        joint->SetUseMotor(true);
        joint->SetMotorSpeed(-360);
    }
    Step(30);
    for (auto* joint : joints) {
        ASSERT_TRUE(joint->isConnected());
        EXPECT_NEAR(joint->connectedBody->angularVelocity(), -360, 1);
        EXPECT_NEAR(joint->jointSpeed(), -360, 1);
    }
}

TEST_F(CarTest, ConstantForceLiftsAWeightlessBalloon) {
    RigidBody& balloon = MakeBall("Balloon", {0, 0});
    balloon.SetMass(1);
    balloon.SetGravityScale(0);
    balloon.gameObject().AddComponent<platform::ConstantForce>().SetForce({0, 5});
    Step(51);
    // A = 5 units/s² for about a second.
    EXPECT_NEAR(balloon.velocity().y, 5, 0.25f);
}

}  // namespace
}  // namespace physics_testing
