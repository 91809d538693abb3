/*
 * Checks how level props and celebration balloons react to what touches them. Most prop tests drop
 * or launch a ball whose tag decides whether it counts as part of the car, then compare it with an
 * untagged ball or wait for the prop's reaction. The balloon tests build the celebration over a
 * canvas and look at its launch values and at what one touch removes.
 */
#include <algorithm>

#include "collect_fixture.h"
#include "levels/collect/baloon.h"
#include "levels/collect/obstacle.h"
#include "platform/physics/collision.h"
#include "platform/physics/constant_force.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace collect_testing {
namespace {

using platform::Handle;
using platform::RigidBody;
using platform::SceneObject;

// Counts contacts as they begin, so a ball that bounces adds one per landing. Tests use it to
// prove that a touch took place before judging the prop's reaction.
class CollisionCounter : public platform::Component {
  public:
    int count = 0;
    void OnCollisionEnter(platform::Collision&) override { ++count; }
};

// A bouncy ball dropped from above the origin.
SceneObject& DropBall(platform::Engine& engine, const char* tag, float height) {
    // The tag is what props go by when they decide whether the car has touched them; the shape and
    // bounce are the same for each ball.
    SceneObject& ball = engine.CreateObject("Ball");
    ball.SetTag(tag);
    ball.transform().SetPosition({0, height, 0});
    ball.AddComponent<RigidBody>();
    auto& circle = ball.AddComponent<platform::CircleCollider>();
    circle.SetRadius(0.3f);
    circle.SetBounciness(0.8f);
    ball.AddComponent<CollisionCounter>();
    return ball;
}

TEST_F(CollectTest, ObstacleSoundsOnTheFirstHitByTheCarOnly) {
    SceneObject* prop =
        levels::BuildProp(engine(), "Obstacle", "Themes/KidsRoom/Props/ToyBlock", 0, 0, 1, 0.6f, "box");
    ASSERT_NE(prop, nullptr);
    auto& obstacle = *prop->GetComponent<levels::Obstacle>();

    SceneObject& stranger = DropBall(engine(), "Untagged", 2);
    test_.StepSeconds(1);
    // Without a real contact, the unset flag below would prove nothing.
    EXPECT_GT(stranger.GetComponent<CollisionCounter>()->count, 0);
    EXPECT_FALSE(obstacle.hit);
    // The second ball is dropped from the same spot, so the first one has to be out of the way.
    engine().Destroy(stranger);

    SceneObject& wheel = DropBall(engine(), "Wheel", 2);
    test_.StepSeconds(3);

    // At least two contacts are needed to show that later ones stay silent.
    EXPECT_GE(wheel.GetComponent<CollisionCounter>()->count, 2) << "the wheel should bounce on it";
    EXPECT_TRUE(obstacle.hit);
    EXPECT_EQ(Plays("obstacle"), 1u);
}

TEST_F(CollectTest, KickedBeachBallFallsThroughTheGroundAndVanishesAfterThreeSeconds) {
    MakeGround(-10, 10);
    // A handle, because the prop destroys itself during the test and is checked afterwards.
    Handle<SceneObject> ball =
        levels::BuildProp(engine(), "BeachBall", "Themes/Beach/Props/BeachBall", 0, 0, 1, 1, "circle");
    ASSERT_TRUE(ball);
    test_.StepSeconds(0.5);  // settles on the ground
    const float restingY = ball->transform().position().y;

    // This ball plays the car. It is moved 3 units to the left and flies level without gravity at
    // 6 units per second, so it should arrive within about half a second.
    SceneObject& car = DropBall(engine(), "Player", 0.4f);
    car.transform().SetPosition({-3, 0.4f, 0});
    car.GetComponent<RigidBody>()->SetGravityScale(0);
    car.GetComponent<RigidBody>()->SetVelocity({6, 0});
    int frames = 0;
    // Becoming a trigger is the visible sign of the kick: a trigger no longer rests on the ground.
    // The frame limit keeps a miss from looping for good.
    while (!ball->GetComponent<platform::CircleCollider>()->isTrigger() && frames++ < 120)
        test_.StepFrames(1);
    ASSERT_TRUE(ball->GetComponent<platform::CircleCollider>()->isTrigger())
        << "the car never touched the ball";

    // 2.8 s after the kick the ball must still exist, and 0.3 s later it must be gone, which
    // brackets the three seconds.
    test_.StepSeconds(2.8);
    ASSERT_TRUE(ball);
    EXPECT_LT(ball->transform().position().y, restingY - 1) << "no longer held up by the ground";
    test_.StepSeconds(0.3);
    EXPECT_FALSE(ball);
}

TEST_F(CollectTest, BeachUmbrellaBouncesTheWheelThatTouchesIt) {
    levels::BuildProp(engine(), "BeachUmbrella", "Themes/Beach/Props/BeachUmbrella", 0, 0, 2, 2.6f, "box");
    SceneObject& wheel = DropBall(engine(), "Wheel", 0.8f);
    // With its own bounce removed, any strong upward speed must come from the umbrella.
    wheel.GetComponent<platform::CircleCollider>()->SetBounciness(0);
    SceneObject& other = DropBall(engine(), "Untagged", 0.8f);
    // 0.6 is the sum of the two radii, so the balls start side by side without overlapping.
    other.transform().SetPosition({0.6f, 0.8f, 0});
    other.GetComponent<platform::CircleCollider>()->SetBounciness(0);

    float highestWheel = 0, highestOther = 0;
    for (int i = 0; i < 30; ++i) {
        test_.StepFrames(1);
        // The peak is kept because gravity soon takes the upward speed away again.
        highestWheel = std::max(highestWheel, wheel.GetComponent<RigidBody>()->velocity().y);
        highestOther = std::max(highestOther, other.GetComponent<RigidBody>()->velocity().y);
    }
    // An impulse of 10 on a ball of mass about 0.28: far faster than any bounce.
    EXPECT_GT(highestWheel, 20);
    // The wheel would leave at about 10 / 0.28, or 35, while the untagged ball gets no push at
    // all.
    EXPECT_LT(highestOther, 1);
}

TEST_F(CollectTest, UnknownPropsAreLoggedAndLeftOut) {
    // First an unknown kind of prop, then a known kind with an unknown shape. Each gives null and
    // one log entry naming the word that was not understood.
    EXPECT_EQ(levels::BuildProp(engine(), "Trampoline", "Themes/Beach/Props/BeachBall", 0, 0, 1, 1, "box"),
              nullptr);
    EXPECT_EQ(levels::BuildProp(engine(), "Obstacle", "Themes/Beach/Props/BeachBall", 0, 0, 1, 1, "star"),
              nullptr);
    EXPECT_EQ(test_.log().Matching("Trampoline").size(), 1u);
    EXPECT_EQ(test_.log().Matching("star").size(), 1u);
}

class BalloonTest : public CollectTest {
  protected:
    BalloonTest() {
        // Kept so that a test can check that popping balloons pays no coins.
        manager_ = &MakeBoneManager();
        celebration_ = &levels::BuildBalloonCelebration(engine(), &canvas_->transform());
    }
    std::vector<SceneObject*> Balloons() { return engine().FindAllWithTag("Baloon"); }

    levels::BoneManager* manager_ = nullptr;
    SceneObject* celebration_ = nullptr;
};

TEST_F(BalloonTest, BalloonsRiseWithRandomColoursLiftAndSpin) {
    auto balloons = Balloons();
    ASSERT_EQ(balloons.size(), 10u);
    std::vector<float> startY;
    for (SceneObject* b : balloons) startY.push_back(b->transform().position().y);

    test_.StepSeconds(1);

    const auto& pictures = celebration_->GetComponent<levels::Baloon>()->baloonSprites;
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        SceneObject& b = *balloons[i];
        const auto& sprite = b.GetComponent<platform::Image>()->sprite();
        // The colour is random, so any picture from the celebration's own set is accepted.
        EXPECT_NE(std::find(pictures.begin(), pictures.end(), sprite), pictures.end());
        const float lift = b.GetComponent<platform::ConstantForce>()->force.y;
        EXPECT_GE(lift, 4);
        EXPECT_LE(lift, 6);
        const float gravity = b.GetComponent<RigidBody>()->gravityScale();
        // A negative scale turns gravity upwards, so it adds to the lift instead of fighting it.
        EXPECT_GE(gravity, -2.5f);
        EXPECT_LE(gravity, -1.25f);
        EXPECT_GT(b.transform().position().y, startY[i] + 30) << "balloon " << i;
    }
}

TEST_F(BalloonTest, OneTouchPopsEveryBalloonUnderIt) {
    auto balloons = Balloons();
    // Two balloons on top of each other in the middle of the screen.
    for (int i : {0, 1}) platform::RectTransform::Of(*balloons[i]).SetAnchoredPosition({0, 0});
    // Handles turn false once a balloon is destroyed, whereas plain pointers would be left
    // dangling.
    Handle<SceneObject> first = balloons[0], second = balloons[1], third = balloons[2];
    test_.StepFrames(1);
    const Vector2 centre = first->transform().position().xy();

    TouchBegin(centre);
    test_.StepFrames(2);

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    // The third balloon was not moved under the touch and has to survive, so a touch does not
    // clear them all.
    EXPECT_TRUE(third);
    EXPECT_EQ(Plays("balloon_pop"), 2u);
    EXPECT_EQ(manager_->coinsCollected, 0);
}

}  // namespace
}  // namespace collect_testing
