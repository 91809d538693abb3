/*
 * Checks how a rigid body rests, falls, turns and keeps its settings by running a physics world
 * and comparing the outcome with hand-worked numbers. Tests place bodies through the fixture,
 * change a setting, run a fixed number of steps where motion matters, then read the body back,
 * often beside its transform, since a step must leave the two in agreement. Twenty-five steps make
 * half a second, so one step lasts 0.02 s. Angles and angular velocities are read in degrees.
 */
#include <algorithm>
#include <cmath>

#include "physics_fixture.h"

namespace physics_testing {
namespace {

using platform::BodyType;
using platform::RigidBody;

std::vector<Vector2> BumpyGround() {
    std::vector<Vector2> points;
    for (int i = 0; i <= 40; ++i) points.push_back({-10.0f + 0.5f * i, 0.02f * static_cast<float>(i % 2)});
    return points;
}

class GroundOrder : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GroundOrder, BoxFallingOnAChainComesToRestOnTop) {
    std::vector<Vector2> points = BumpyGround();
    if (GetParam()) std::reverse(points.begin(), points.end());
    MakeGround(points);
    RigidBody& box = MakeBox("Box", {0.2f, 3});

    Step(150);

    EXPECT_NEAR(box.position().y, 0.52f, 0.05f);
    EXPECT_NEAR(box.transform().position().y, box.position().y, 1e-5f);
    EXPECT_LT(box.velocity().Length(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(BothPointOrders, GroundOrder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "RightToLeft" : "LeftToRight"; });

TEST_F(PhysicsTest, BallMadeTriggerFallsThroughTheGround) {
    MakeGround({{-5, 0}, {5, 0}});
    RigidBody& ball = MakeBall("Ball", {0, 1});
    Step(100);
    ASSERT_NEAR(ball.position().y, 0.5f, 0.02f);

    // A second of free fall covers about 4.9 units, well past the -2 checked below; a ball still
    // held up would stay at 0.5.
    ball.GetComponent<platform::CircleCollider>()->SetTrigger(true);
    Step(50);

    EXPECT_LT(ball.position().y, -2.0f);
}

TEST_F(PhysicsTest, KinematicBodyHoldsStillAndFallsWhenDynamicAgain) {
    RigidBody& box = MakeBox("Box", {0, 10});
    Step(10);
    box.SetKinematic(true);
    // A kinematic Box2D body ignores gravity but still moves by its velocity, so the speed gained
    // in ten falling steps is cleared.
    box.SetVelocity({0, 0});
    const float heldAt = box.position().y;

    Step(50);
    EXPECT_FLOAT_EQ(box.position().y, heldAt);
    EXPECT_FLOAT_EQ(box.transform().position().y, heldAt);

    box.SetKinematic(false);
    Step(25);
    // Half a second of free fall from rest: 0.5 × 9.81 × 0.5² ≈ 1.23 units.
    EXPECT_NEAR(heldAt - box.position().y, 1.23f, 0.1f);
    EXPECT_EQ(box.bodyType(), BodyType::Dynamic);
}

TEST_F(PhysicsTest, FreezeRotationKeepsTheAngleUnderTorque) {
    struct Case {
        bool frozen;
        bool turns;
    };
    // The free body gets the same impulses as the frozen one, which proves they are strong enough
    // to turn a box.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        RigidBody& box = MakeBox(c.frozen ? "Frozen" : "Free", {c.frozen ? -5.0f : 5.0f, 0});
        box.SetGravityScale(0);
        box.SetFreezeRotation(c.frozen);
        for (int i = 0; i < 20; ++i) {
            box.AddTorqueImpulse(1);
            Step(1);
        }
        EXPECT_EQ(std::abs(box.rotation()) > 10, c.turns) << "frozen " << c.frozen << ": " << box.rotation();
        EXPECT_EQ(std::abs(box.angularVelocity()) > 1, c.turns);
        EXPECT_NEAR(box.transform().rotation(), box.rotation(), 1e-3f);
    }
}

TEST_F(PhysicsTest, MovingTheCentreOfMassTipsABodyOnAPivot) {
    struct Case {
        float centreX;
        float tiltSign;  // +1 counter-clockwise
    };
    float x = -20;
    for (const Case c : {Case{0.8f, -1}, Case{-0.8f, 1}}) {
        // The pivot's top is at y = 0.1, exactly where the underside of the 0.2 thick plank lies,
        // so the plank starts resting on it.
        Make("Pivot", {x, 0}).AddComponent<platform::CircleCollider>().SetRadius(0.1f);
        RigidBody& plank = MakeBox("Plank", {x, 0.2f}, {4, 0.2f});
        const float mass = plank.mass(), inertia = plank.inertia();

        // A centre 0.8 to the right makes that side drop: a clockwise turn, hence a negative
        // angle.
        plank.SetCenterOfMass({c.centreX, 0});
        EXPECT_FLOAT_EQ(plank.mass(), mass);
        EXPECT_NEAR(plank.inertia(), inertia, inertia * 1e-4f);
        EXPECT_NEAR(plank.centerOfMass().x, c.centreX, 1e-6f);
        Step(40);

        EXPECT_GT(plank.rotation() * c.tiltSign, 10) << "centre " << c.centreX;
        x += 40;
    }
}

TEST_F(PhysicsTest, SetMassKeepsTheMassThroughColliderChanges) {
    RigidBody& box = MakeBox("Box", {0, 0});
    box.SetGravityScale(0);
    box.SetMass(8);
    box.GetComponent<platform::BoxCollider>()->SetSize({2, 2});
    EXPECT_FLOAT_EQ(box.mass(), 8);

    // The impulse must act on the mass that was set, not one derived from the resized collider: 16
    // / 8 = 2.
    box.AddImpulse({16, 0});
    EXPECT_NEAR(box.velocity().x, 2, 1e-5f);
}

TEST_F(PhysicsTest, SetInertiaLetsAShapelessBodyTurnAndOutlastsColliderChanges) {
    RigidBody& shapeless = Make("Balloon", {0, 0}).AddComponent<RigidBody>();
    shapeless.SetGravityScale(0);
    shapeless.SetAngularDamping(0);
    shapeless.SetInertia(4);
    EXPECT_FLOAT_EQ(shapeless.inertia(), 4);
    shapeless.AddTorqueImpulse(2);
    // 2 / 4 = 0.5 radians a second.
    EXPECT_NEAR(shapeless.angularVelocity(), 0.5f * 180 / 3.14159265f, 0.01f);

    RigidBody& box = MakeBox("Box", {10, 0});
    box.SetInertia(3);
    box.GetComponent<platform::BoxCollider>()->SetSize({2, 2});
    EXPECT_FLOAT_EQ(box.inertia(), 3);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBody) {
    RigidBody& box = MakeBox("Box", {0, 0});
    box.SetGravityScale(0);
    Step(2);
    // The simulation is flat, so z = 4 must survive the step that carries x, y and the angle to
    // the body.
    box.transform().SetPosition({7, -3, 4});
    box.transform().SetRotation(30);
    Step(1);

    EXPECT_NEAR(box.position().x, 7, 1e-5f);
    EXPECT_NEAR(box.position().y, -3, 1e-5f);
    EXPECT_NEAR(box.rotation(), 30, 1e-3f);
    EXPECT_FLOAT_EQ(box.transform().position().z, 4);
}

TEST_F(PhysicsTest, InactiveBodyStopsAndResumes) {
    RigidBody& box = MakeBox("Box", {0, 10});
    box.gameObject().SetActive(false);
    Step(20);
    EXPECT_FLOAT_EQ(box.position().y, 10);

    box.gameObject().SetActive(true);
    Step(20);
    EXPECT_LT(box.position().y, 9.5f);
}

}  // namespace
}  // namespace physics_testing
