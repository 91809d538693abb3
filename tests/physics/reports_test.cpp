#include "physics_fixture.h"

namespace physics_testing {
namespace {

using platform::Collider;
using platform::RigidBody;
using ::testing::ElementsAre;

// Destroys its own object when anything enters it, the way a collectible does.
class VanishOnEnter : public platform::Component {
  public:
    void OnTriggerEnter(Collider&) override { engine().Destroy(gameObject()); }
};

class ReportsTest : public PhysicsTest {
  protected:
    // A static trigger square of side 1 at the origin.
    ReportLog& MakeZone(const std::string& name = "Zone") {
        platform::SceneObject& zone = Make(name, {0, 0});
        zone.AddComponent<platform::BoxCollider>().SetTrigger(true);
        return zone.AddComponent<ReportLog>();
    }
    // A weightless ball of radius 0.5 crossing from x = -3.05 at 0.1 units per step.
    RigidBody& MakeCrossingBall() {
        RigidBody& ball = MakeBall("Ball", {-3.05f, 0});
        ball.SetGravityScale(0);
        ball.SetVelocity({5, 0});
        return ball;
    }
};

TEST_F(ReportsTest, TriggerEnterStayExitOnExactSteps) {
    ReportLog& zone = MakeZone();
    MakeCrossingBall();

    Step(60);

    // Box2D tests overlap at the start of a step, against the positions of the step before: after
    // step k the ball is at -3.05 + 0.1k. Overlap needs |x| < 0.5 + 0.5 + 0.01 (the box's skin):
    // first at x = -0.95 (step 21, seen by step 22), last at x = 0.95 (step 40, seen by step 41).
    ASSERT_EQ(zone.Count("enter"), 1);
    EXPECT_EQ(zone.lines.front(), "enter Ball @22");
    EXPECT_EQ(zone.Count("stay"), 19);
    EXPECT_EQ(zone.lines[1], "stay Ball @23");
    EXPECT_EQ(zone.lines[19], "stay Ball @41");
    EXPECT_EQ(zone.lines.back(), "exit Ball @42");
    EXPECT_EQ(zone.lines.size(), 21u);
}

TEST_F(ReportsTest, BothSidesHearTheirOwnReports) {
    MakeZone();
    RigidBody& ball = MakeCrossingBall();
    ReportLog& ballLog = ball.gameObject().AddComponent<ReportLog>();
    Step(60);
    EXPECT_EQ(ballLog.lines.front(), "enter Zone @22");
    EXPECT_EQ(ballLog.lines.back(), "exit Zone @42");
}

TEST_F(ReportsTest, ChildTriggerReportsToItsObjectAndToTheBodyObject) {
    ReportLog& bone = MakeZone("Bone");
    RigidBody& car = MakeBox("Car", {-4, 3}, {1, 0.5f});
    car.SetGravityScale(0);
    car.SetVelocity({5, 0});
    ReportLog& carLog = car.gameObject().AddComponent<ReportLog>();
    platform::SceneObject& collector = Make("Collector", {-4, 0}, &car.transform());
    collector.AddComponent<platform::CircleCollider>().SetTrigger(true);
    ReportLog& collectorLog = collector.AddComponent<ReportLog>();

    Step(40);

    EXPECT_EQ(collector.GetComponent<Collider>()->attachedRigidbody(), &car);
    ASSERT_GE(collectorLog.lines.size(), 2u);
    EXPECT_EQ(collectorLog.Count("enter"), 1);
    EXPECT_EQ(collectorLog.lines.front().substr(0, 10), "enter Bone");
    EXPECT_EQ(carLog.lines, collectorLog.lines);
    EXPECT_EQ(bone.Count("enter"), 1);
    EXPECT_EQ(bone.lines.front().substr(0, 15), "enter Collector");
    // The collector rides with the car, 3 units below it.
    EXPECT_NEAR(collector.transform().position().y, 0, 1e-4f);
}

TEST_F(ReportsTest, DestroyingAnObjectInsideATriggerReportsTheExitToTheSurvivor) {
    platform::SceneObject& bone = Make("Bone", {0, 0});
    bone.AddComponent<platform::BoxCollider>().SetTrigger(true);
    bone.AddComponent<VanishOnEnter>();
    RigidBody& ball = MakeCrossingBall();
    ReportLog& ballLog = ball.gameObject().AddComponent<ReportLog>();

    Step(60);

    EXPECT_THAT(ballLog.lines, ElementsAre("enter Bone @22", "exit Bone @22"));
}

TEST_F(ReportsTest, DeactivatingAndDisablingEndTheOverlapAndReactivatingStartsIt) {
    ReportLog& zone = MakeZone();
    RigidBody& ball = MakeBall("Ball", {0.2f, 0});
    ball.SetGravityScale(0);
    Step(3);
    ASSERT_EQ(zone.lines.front(), "enter Ball @1");

    zone.lines.clear();
    ball.gameObject().SetActive(false);
    Step(2);
    ball.gameObject().SetActive(true);
    Step(2);
    EXPECT_THAT(zone.lines, ElementsAre("exit Ball @4", "enter Ball @6", "stay Ball @7"));

    zone.lines.clear();
    ball.GetComponent<Collider>()->SetEnabled(false);
    Step(2);
    EXPECT_THAT(zone.lines, ElementsAre("exit Ball @8"));
}

TEST_F(ReportsTest, CollisionEnterOnceForABallRollingAcrossManyEdges) {
    std::vector<Vector2> points;
    for (int i = 0; i <= 40; ++i) points.push_back({-10.0f + 0.5f * i, 0});
    MakeGround(points);
    RigidBody& ball = MakeBall("Ball", {-8, 2});
    ball.SetVelocity({4, 0});
    ReportLog& log = ball.gameObject().AddComponent<ReportLog>();

    Step(150);

    ASSERT_GT(ball.position().x, -2);  // it rolled over many of the chain's edges
    ASSERT_EQ(log.collisions.size(), 1u);
    const platform::Collision& hit = log.collisions.front();
    EXPECT_EQ(hit.gameObject->name(), "Ground");
    EXPECT_EQ(hit.rigidBody, nullptr);
    EXPECT_EQ(hit.thisCollider, ball.GetComponent<Collider>());
    // The ground's velocity minus the falling ball's: upwards, about the ball's landing speed.
    EXPECT_GT(hit.relativeVelocity.y, 4);
    EXPECT_NEAR(hit.contactPoint.y, 0, 0.05f);
    EXPECT_NEAR(hit.normal.y, -1, 1e-3f);
}

TEST_F(ReportsTest, PointQueryFindsTheTopmostCollider) {
    auto square = [&](const std::string& name, float z) -> Collider& {
        return Make(name, {0, 0, z}).AddComponent<platform::BoxCollider>();
    };
    Collider& back = square("Back", 0);
    square("Front", -1);
    Collider& frontLater = square("FrontLater", -1);

    EXPECT_EQ(world().OverlapPoint({0.1f, 0.1f}).size(), 3u);
    EXPECT_TRUE(world().OverlapPoint({3, 0}).empty());
    EXPECT_EQ(world().TopmostAt({0.1f, 0.1f}), &frontLater);
    EXPECT_EQ(world().TopmostAt({3, 0}), nullptr);

    world().SetRankFunction([&](const Collider& c) { return &c == &back ? 1 : 0; });
    EXPECT_EQ(world().TopmostAt({0.1f, 0.1f}), &back);

    frontLater.SetEnabled(false);
    world().SetRankFunction(nullptr);
    EXPECT_EQ(world().TopmostAt({0.1f, 0.1f})->gameObject().name(), "Front");
}

}  // namespace
}  // namespace physics_testing
