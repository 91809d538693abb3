// The real level's camera, background tiles and parallax layers, following a stand-in for the car
// whose speed the test sets exactly.
#include <gtest/gtest.h>

#include <string>

#include "level_fixture.h"
#include "levels/follow/background_follow.h"
#include "levels/follow/camera_follow.h"
#include "levels/follow/parallax_layers.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"

namespace {

struct CameraCase {
    int width, height;
    float speed;
    float distance;   // settled distance from the level plane
    float lookAhead;  // how far right of the car the camera settles at rest
};

class FollowTest : public LevelTest {
  protected:
    // A body far above the level that keeps the speed it is given, with nothing to hit.
    platform::RigidBody& Pace(float speed) {
        platform::SceneObject& pace = engine().CreateObject("Pace");
        pace.transform().SetPosition({0, 100, 0});
        auto& body = pace.AddComponent<platform::RigidBody>();
        body.SetGravityScale(0);
        body.SetVelocity({speed, 0});
        return body;
    }
};

class CameraDistanceTest : public FollowTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraDistanceTest, SettlesAtTheDistanceItsSpeedAndScreenGive) {
    const CameraCase& c = GetParam();
    platform::RenderWorld::Of(engine()).SetScreenSize(c.width, c.height);
    Load("KidsRoomLevel1");
    platform::Camera* camera = platform::Camera::main(engine());
    ASSERT_NE(camera, nullptr);
    auto* follow = camera->GetComponent<levels::CameraFollow>();
    ASSERT_NE(follow, nullptr);
    platform::RigidBody& pace = Pace(c.speed);
    follow->target = &pace.gameObject();
    follow->targetBody = &pace;

    // The depth eases twice (towards the goal, then with the position), so it takes its time.
    test.StepSeconds(15);
    const platform::Vector3 at = camera->transform().position();
    EXPECT_NEAR(-at.z, c.distance, 0.05f);
    if (c.speed == 0) {
        EXPECT_NEAR(at.x - pace.position().x, c.lookAhead, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScreensAndSpeeds, CameraDistanceTest,
    ::testing::Values(CameraCase{1920, 1080, 0, 9.6f, 6}, CameraCase{1920, 1080, 15, 15, 6},
                      CameraCase{1920, 1080, 25, 18, 6}, CameraCase{1024, 768, 0, 12, 4.8f},
                      CameraCase{1024, 768, 15, 15, 4.8f}, CameraCase{1024, 768, 25, 18, 4.8f},
                      // 7:5 is 1.4 exactly, but its single-precision aspect is just below.
                      CameraCase{1400, 1000, 0, 12, 4.8f}, CameraCase{1500, 1000, 0, 9.6f, 6}),
    [](const auto& info) {
        const CameraCase& c = info.param;
        return std::to_string(c.width) + "x" + std::to_string(c.height) + "_at_" +
               std::to_string(static_cast<int>(c.speed));
    });

TEST_F(FollowTest, TheTileLeftBehindMovesToTheOtherEndInTheSameFrame) {
    Load("KidsRoomLevel1");
    auto* follow = engine().FindObjectOfType<levels::BackgroundFollow>();
    ASSERT_NE(follow, nullptr);
    platform::SceneObject& marker = engine().CreateObject("Marker");
    follow->playerTransform = &marker;
    platform::SceneObject* left = follow->backgrounds[0].get();
    platform::SceneObject* right = follow->backgrounds[1].get();
    ASSERT_TRUE(left && right);
    const float width = follow->backGroundSprite->bounds().size.x;
    ASSERT_GT(width, 0);
    const float rightX = right->transform().localPosition().x;
    EXPECT_NEAR(rightX - left->transform().localPosition().x, width, 0.01f);

    marker.transform().SetPosition({rightX - 0.1f, 0, 0});
    test.StepFrames(1);
    EXPECT_EQ(follow->backgrounds[0].get(), left) << "nothing moves before the car reaches the right tile";

    marker.transform().SetPosition({rightX + 0.1f, 0, 0});
    test.StepFrames(1);
    EXPECT_NEAR(left->transform().localPosition().x, rightX + width, 0.01f);
    EXPECT_EQ(follow->backgrounds[0].get(), right);
    EXPECT_EQ(follow->backgrounds[1].get(), left);

    // Reversing past the (new) left tile's reference point sends the right one back round.
    marker.transform().SetPosition({rightX - 0.1f, 0, 0});
    test.StepFrames(1);
    EXPECT_NEAR(left->transform().localPosition().x, rightX - width, 0.01f);
    EXPECT_EQ(follow->backgrounds[0].get(), left);
}

TEST_F(FollowTest, ParallaxLayersSlideAgainstTheCarByTheirFactor) {
    Load("KidsRoomLevel1");
    platform::RigidBody& pace = Pace(15);
    auto* still = Named("Parallax1")->GetComponent<levels::ScrollBackground>();
    auto* near = Named("Parallax2")->GetComponent<levels::ScrollBackground>();
    ASSERT_TRUE(still && near);
    still->speed = 0;
    still->target = &pace;
    near->target = &pace;
    const float stillX = still->transform().position().x, nearX = near->transform().position().x;

    test.StepSeconds(1);
    EXPECT_FLOAT_EQ(still->transform().position().x, stillX);
    EXPECT_NEAR(near->transform().position().x - nearX, -near->speed * 15, 0.05f);
}

}  // namespace
