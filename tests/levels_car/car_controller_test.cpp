/*
 * Checks the car controller one physics step at a time against results worked out by hand. Most
 * tests switch gravity off and let a car or a bare body float, so that a change of speed comes
 * from the controller, the damping or the test itself. They set the state, press a pedal or report
 * a landing, step the world and compare wheel spin, tilt response or sounds with a formula. The
 * last test brings gravity and ground back for a complete jump and landing.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "car_fixture.h"
#include "levels/car/car_tuning.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"

namespace car_testing {
namespace {

using levels::CarControllerNew;
using platform::RigidBody;

constexpr float kDt = platform::Time::kFixedDeltaTime;
// Box2D's angular damping of every body (per second), applied once per step.
constexpr float kDampingPerStep = 1.0f / (1.0f + kDt * 0.05f);

// The torque impulse in the k-th step of a held pedal, counted from 1. The gap to the maximum of 1
// starts at 0.9 and shrinks by 2 percent a step of 0.02 s: 0.1, then 0.118, then about 0.136.
float ExpectedImpulse(int k) {
    return 1.0f - 0.9f * std::pow(1.0f - kDt, static_cast<float>(k - 1));
}

// Change of a wheel's angular speed, degrees per second, that a torque impulse makes in one step.
float SpinChange(const RigidBody& wheel, float impulse) {
    // Impulse over inertia gives radians per second, while the bodies report degrees.
    return impulse / wheel.inertia() * platform::kRadToDeg;
}

class WeightlessCarTest : public CarTest {
  protected:
    WeightlessCarTest() { world().SetGravity({0, 0}); }

    // A car floating in the air with its sensors pretending to touch ground.
    CarControllerNew& FloatingCar() {
        CarControllerNew& car = SpawnCar(1, {0, 10, 0});
        // There is no ground up here, and a car that is not grounded gets no drive, so the flag is
        // set by hand.
        car.isGrounded = true;
        return car;
    }
};

TEST_F(WeightlessCarTest, HeldGasAddsTorqueImpulsesGrowingFromTheBaseTowardsTheMaximum) {
    CarControllerNew& car = FloatingCar();
    // One call holds the pedal down until another pedal call; the steps below add the impulses.
    car.Acceleration();
    RigidBody& front = *car.frontMotorWheelRigidBody;
    RigidBody& back = *car.backMotorWheelRigidBody;
    float frontBefore = 0, backBefore = 0;
    for (int k = 1; k <= 12; ++k) {
        Step(1);
        const float impulse = ExpectedImpulse(k);
        // Fatal, since the expected wheel speeds below are built on this impulse.
        ASSERT_NEAR(car.accelerationSpeed, impulse, 1e-5f) << "step " << k;
        // Negative: clockwise, driving right.
        EXPECT_NEAR(front.angularVelocity(), (frontBefore - SpinChange(front, impulse)) * kDampingPerStep,
                    0.05f)
            << "step " << k;
        EXPECT_NEAR(back.angularVelocity(), (backBefore - SpinChange(back, impulse)) * kDampingPerStep, 0.05f)
            << "step " << k;
        // Each step is predicted from the measured speed and not from the last prediction, so
        // small errors do not add up over the twelve steps.
        frontBefore = front.angularVelocity();
        backBefore = back.angularVelocity();
    }
    // The growth happens in accelerationSpeed alone; the base it starts from has to stay put for
    // the next press.
    EXPECT_FLOAT_EQ(car.baseAcceleration, 0.1f);
    EXPECT_FLOAT_EQ(car.backMaxSpeed, -2.0f);
}

// One reason per case for the controller to withhold torque, with the other conditions for driving
// met.
struct NoDriveCase {
    const char* name;
    Vector2 velocity;  // of the car and its wheels, units per second
    bool grounded;
    float frontSpin;  // degrees per second
};

class NoDriveTest : public WeightlessCarTest, public ::testing::WithParamInterface<NoDriveCase> {};

TEST_P(NoDriveTest, AddsNoTorqueButTheImpulseStillGrows) {
    const NoDriveCase& c = GetParam();
    CarControllerNew& car = FloatingCar();
    Step(1);  // Start and a first step without pedals
    // Set after the first step, so that this value is the one in force when the pedal goes down.
    car.isGrounded = c.grounded;
    RigidBody& front = *car.frontMotorWheelRigidBody;
    RigidBody& back = *car.backMotorWheelRigidBody;
    // Body and wheels move at the same velocity, so that nothing between them pulls on the wheels
    // and changes their spin.
    for (RigidBody* body : {car.thisRigidBody.get(), &front, &back}) body->SetVelocity(c.velocity);
    // Only the front wheel spins. In the spin limit case the back wheel still has to stay at rest,
    // which shows that one wheel at the limit stops the drive of both.
    front.SetAngularVelocity(c.frontSpin);
    back.SetAngularVelocity(0);

    car.Acceleration();
    Step(3);

    EXPECT_NEAR(back.angularVelocity(), 0, 0.01f);
    // Damping is all that acts on the wheel: -2050 is about -2044 after three steps, still past
    // the limit of 2000.
    EXPECT_NEAR(front.angularVelocity(), c.frontSpin * std::pow(kDampingPerStep, 3.0f), 0.05f);
    // The third value of the ramp, so the earlier step without pedals did not count towards it.
    EXPECT_NEAR(car.accelerationSpeed, ExpectedImpulse(3), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, NoDriveTest,
    ::testing::Values(NoDriveCase{"AtTheSpeedLimit", {5.05f, 0}, true, 0},
                      // The vertical speed counts towards the limit: 1 + |-4.1| > 5.
                      NoDriveCase{"FallingFast", {1, -4.1f}, true, 0},
                      NoDriveCase{"InTheAir", {0, 0}, false, 0},
                      // Still above 2000 degrees per second after three steps of damping.
                      NoDriveCase{"WheelAtItsSpinLimit", {0, 0}, true, -2050}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeightlessCarTest, SwitchingFromGasToBrakeStartsAgainFromTheBaseImpulse) {
    CarControllerNew& car = FloatingCar();
    car.Acceleration();
    Step(10);
    // Ten steps reach about 0.25; without this growth the return to 0.1 below would prove nothing.
    ASSERT_GT(car.accelerationSpeed, 0.2f);
    RigidBody& front = *car.frontMotorWheelRigidBody;
    const float before = front.angularVelocity();

    car.Brake();
    Step(1);

    EXPECT_NEAR(car.accelerationSpeed, 0.1f, 1e-6f);
    EXPECT_EQ(car.previousDirection, -1);
    // The sign is opposite to that of the gas, and the impulse is the base one although the gas
    // had built up more.
    EXPECT_NEAR(front.angularVelocity(), (before + SpinChange(front, 0.1f)) * kDampingPerStep, 0.05f);
}

TEST_F(WeightlessCarTest, ReleasedPedalsEaseTheWheelsAndTheImpulseBack) {
    CarControllerNew& car = FloatingCar();
    car.Acceleration();
    Step(20);
    RigidBody& front = *car.frontMotorWheelRigidBody;
    const float spin = front.angularVelocity();
    const float impulse = car.accelerationSpeed;

    car.GasBrakeRelease();
    Step(1);

    // Each step takes 4 percent off the wheel's speed, 0.02 s times 2, before the damping applies.
    const float eased = platform::Lerp(spin, 0.0f, kDt * 2);
    EXPECT_NEAR(front.angularVelocity(), eased * kDampingPerStep, 0.05f);
    // The impulse eases towards the base and does not jump there: after twenty steps of gas it
    // goes from about 0.387 to about 0.375.
    EXPECT_NEAR(car.accelerationSpeed, platform::Lerp(impulse, 0.1f, kDt * 2), 1e-5f);
}

// A body with the controller and two loose wheel bodies (no joints), so that only the tilt response
// turns the body.
struct TiltRig {
    // Both pointers refer to components of the rig's object and own nothing.
    CarControllerNew* car;
    RigidBody* body;
};

TiltRig MakeTiltRig(platform::Engine& engine, Vector3 at, float degrees) {
    platform::SceneObject& rig = engine.CreateObject("Rig");
    rig.transform().SetPosition(at);
    rig.transform().SetRotation(degrees);
    auto& body = rig.AddComponent<RigidBody>();
    rig.AddComponent<platform::BoxCollider>().SetSize(levels::car_tuning::kBodySize);
    body.SetMass(levels::car_tuning::kBodyMass);
    auto& car = rig.AddComponent<CarControllerNew>();
    platform::SceneObject& centre = engine.CreateObject("Centre", &rig.transform());
    // The height of this child is the local y of the centre of mass that the tilt test expects,
    // -0.3.
    centre.transform().SetLocalPosition({0, -0.3f, 0});
    car.centerOfMass = centre;
    // The controller gets its two wheel bodies, left as back and right as front, but 50 units to
    // the side and 20 below, where they cannot touch the rig.
    for (float x : {-50.0f, 50.0f}) {
        platform::SceneObject& wheel = engine.CreateObject("LooseWheel");
        wheel.transform().SetPosition({at.x + x, at.y - 20, 0});
        wheel.AddComponent<platform::CircleCollider>();
        (x < 0 ? car.backMotorWheelRigidBody : car.frontMotorWheelRigidBody) =
            wheel.AddComponent<RigidBody>();
    }
    return {&car, &body};
}

struct TiltCase {
    const char* name;
    Vector3 at;
    float degrees;
    bool grounded;
    // The expected tilt factor, the signed tilt over 25: 50 degrees give 2, and 330 degrees count
    // as -30 and give -1.2.
    float tx;
    // The shift goes against the tilt, by 0.1 of tx on the ground and 0.2 in the air: for tx 2
    // that is -0.2 or -0.4.
    float centreX;  // the body's centre of mass, local x
};

class TiltTest : public WeightlessCarTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TiltTest, ShiftsTheCentreOfMassAndRescalesTheAngularSpeed) {
    const TiltCase& c = GetParam();
    TiltRig rig = MakeTiltRig(engine(), c.at, c.degrees);
    rig.car->isGrounded = c.grounded;
    // Some spin to begin with, because the rescaling is a factor and would not show on a body at
    // rest.
    rig.body->SetAngularVelocity(30);
    const float inertia = rig.body->inertia();

    Step(1);

    EXPECT_NEAR(rig.car->rotation, c.degrees > 180 ? c.degrees - 360 : c.degrees, 1e-3f);
    EXPECT_NEAR(rig.car->tx, c.tx, 1e-4f);
    EXPECT_NEAR(rig.body->centerOfMass().x, c.centreX, 1e-5f);
    EXPECT_NEAR(rig.body->centerOfMass().y, -0.3f, 1e-5f);

    // The upward impulse acts at a point on the world's x axis, whose lever arm about the body's
    // centre of mass grows with the distance from the origin.
    const float upward = c.grounded ? (c.tx / 20) * 0.015f : (c.tx / 60) * 0.2f;
    // On the ground the impulse acts at the world's origin, in the air slightly beside it: for tx
    // 2 at x -0.4. Neither point moves along with the car.
    const Vector2 point{c.grounded ? 0.0f : -0.2f * c.tx, 0};
    // Uses the shifted centre of mass, turned with the body, because the impulse acts after the
    // shift.
    const Vector2 centre = c.at.xy() + Vector2{c.centreX, -0.3f}.Rotated(c.degrees);
    // At x 120 with 50 degrees on the ground the lever is about -120.1 and the impulse 0.0015,
    // against a lever of about -0.1 for the same tilt at the origin.
    const float kick = (point.x - centre.x) * upward / inertia * platform::kRadToDeg;
    // The order counts: first the kick, then the factor, then the damping. The factor is 1.02 for
    // tx 2, which speeds the turn up, and 0.956 for tx -1.2, which slows it.
    const float expected = (30 + kick) * (1 + kDt * (c.tx - 1)) * kDampingPerStep;
    EXPECT_NEAR(rig.body->angularVelocity(), expected, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Tilts, TiltTest,
    ::testing::Values(TiltCase{"FiftyDegreesOnTheGround", {0, 0, 0}, 50, true, 2, -0.2f},
                      TiltCase{"FiftyDegreesInTheAir", {0, 0, 0}, 50, false, 2, -0.4f},
                      TiltCase{"FiftyDegreesFarFromTheOrigin", {120, 4, 0}, 50, true, 2, -0.2f},
                      TiltCase{"NoseDownInTheAirFarAway", {120, 4, 0}, 330, false, -1.2f, 0.24f},
                      TiltCase{"TenDegreesNoseDown", {0, 0, 0}, 350, true, -0.4f, 0.04f}),
    [](const auto& info) { return std::string(info.param.name); });

struct LandingCase {
    float verticalSpeed;
    float volume;  // 0: no sound
};

class LandingTest : public WeightlessCarTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, LandingSoundGrowsWithTheVerticalSpeed) {
    const LandingCase& c = GetParam();
    CarControllerNew& car = SpawnCar(1, {0, 10, 0});
    Step(1);
    // Puts the car in the state of a jump, unable to jump again and with its rotation frozen, so
    // that the landing has something to undo.
    car.canJump = false;
    car.thisRigidBody->SetFreezeRotation(true);
    // The sideways speed of 3 must not affect the volume; counted in, it would give about 0.418
    // instead of 0.4 at a vertical speed of 10.
    car.thisRigidBody->SetVelocity({3, c.verticalSpeed});

    // Called directly with no step in between, so the controller sees exactly the speed set above.
    car.UnlockRotation();

    const auto plays = sounds().PlaysOf("landing");
    if (c.volume == 0) {
        EXPECT_TRUE(plays.empty());
    } else {
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_NEAR(plays[0].volumeScale, c.volume, 1e-4f);
    }
    // The landing itself counts even when it is too soft to be heard.
    EXPECT_TRUE(car.canJump);
    EXPECT_TRUE(car.isGrounded);
    EXPECT_FALSE(car.thisRigidBody->freezeRotation());
}

// The volume is the vertical speed over 25 in either direction, capped at 2: 10 gives 0.4, and 80
// would give 3.2 but stays at 2. Speeds of 1 and 2 are silent.
INSTANTIATE_TEST_SUITE_P(Speeds, LandingTest,
                         ::testing::Values(LandingCase{-2, 0}, LandingCase{-10, 0.4f}, LandingCase{-25, 1.0f},
                                           LandingCase{-50, 2.0f}, LandingCase{-80, 2.0f},
                                           LandingCase{10, 0.4f}, LandingCase{-1, 0}));

TEST_F(WeightlessCarTest, SwitchedOffLandingHandlingIgnoresGround) {
    CarControllerNew& car = SpawnCar(1, {0, 10, 0});
    Step(1);
    car.isEnabled = false;
    car.canJump = false;
    // Fast enough to be heard if landings were handled, so the silence below comes from the
    // switch.
    car.thisRigidBody->SetVelocity({0, -30});

    car.UnlockRotation();

    EXPECT_FALSE(car.canJump);
    EXPECT_TRUE(sounds().PlaysOf("landing").empty());
}

TEST_F(CarTest, SecondJumpPressInTheAirIsIgnoredAndALandedCarJumpsAgain) {
    MakeGround({{-50, 0}, {50, 0}});
    CarControllerNew& car = SpawnCar(1, {0, 1, 0});
    Step(100);  // settles on its wheels
    ASSERT_TRUE(car.canJump);
    // Measured after settling, so the jump height does not depend on the size of the wheels or the
    // suspension.
    const float restingY = car.thisRigidBody->position().y;

    car.CarJump();
    EXPECT_TRUE(car.thisRigidBody->freezeRotation());
    float peak = restingY;
    for (int i = 0; i < 10; ++i) {  // 0.2 s
        Step(1);
        peak = std::max(peak, car.thisRigidBody->position().y);
    }
    // Pressed 0.2 s into the jump, while the car is still in the air; the count of jump sounds
    // shows whether the press was taken.
    car.CarJump();
    EXPECT_EQ(sounds().PlaysOf("jump").size(), 1u);
    for (int i = 0; i < 20; ++i) {
        Step(1);
        peak = std::max(peak, car.thisRigidBody->position().y);
    }
    // After 30 steps, 0.6 s from the jump, the lock and the frozen rotation have both been lifted.
    EXPECT_FALSE(car.jumpLock);
    EXPECT_FALSE(car.thisRigidBody->freezeRotation());
    // High enough to hop over a bone or a low prop.
    EXPECT_GT(peak, restingY + 1.0f);

    // Waits up to 200 steps, 4 s, but stops at the first step that allows a jump, so the test does
    // not depend on the exact time of landing.
    for (int i = 0; i < 200 && !car.canJump; ++i) Step(1);
    ASSERT_TRUE(car.canJump) << "the car should have landed";
    car.CarJump();
    EXPECT_EQ(sounds().PlaysOf("jump").size(), 2u);
}

}  // namespace
}  // namespace car_testing
