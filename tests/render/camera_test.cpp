/*
 * Checks the camera's conversions between world, viewport and screen space, and which camera
 * counts as the main one. The parameterised tests run at three output sizes and compare the
 * results with values worked out from the camera's position and field of view. Every test calls
 * Start before it adds a camera, so the output size is set by the time a conversion is asked for.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render_fixture.h"

namespace render_test {
namespace {

using platform::Vector3;

struct ScreenCase {
    int width, height;
    float aspect;
};

class CameraConversions : public RenderTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CameraConversions, AspectIsSinglePrecisionWidthOverHeight) {
    const ScreenCase screen = GetParam();
    Start(screen.width, screen.height);
    auto& camera = AddCamera({0, 0, -10});
    // Compared with no tolerance, since the expected ratios are single-precision quotients or
    // literals too.
    EXPECT_EQ(camera.aspect(), screen.aspect);
    EXPECT_EQ(camera.pixelWidth(), screen.width);
}

TEST_P(CameraConversions, ViewportCornersSpanTheFieldOfViewAtTheirDistance) {
    const ScreenCase screen = GetParam();
    Start(screen.width, screen.height);
    auto& camera = AddCamera({2, 3, -10});
    // Half the visible height at distance 10 is 10·tan 30°, about 5.77, which relies on a vertical
    // field of view of 60°. At 4:3 half the width is then about 7.70.
    const float halfHeight = 10 * std::tan(30 * platform::kDegToRad);
    const Vector3 topRight = camera.ViewportToWorldPoint({1, 1, 10});
    EXPECT_NEAR(topRight.x, 2 + halfHeight * screen.aspect, 1e-4);
    EXPECT_NEAR(topRight.y, 3 + halfHeight, 1e-4);
    EXPECT_NEAR(topRight.z, 0, 1e-6);
    const Vector3 centre = camera.ViewportToWorldPoint({0.5f, 0.5f, 20});
    EXPECT_NEAR(centre.x, 2, 1e-5);
    EXPECT_NEAR(centre.y, 3, 1e-5);
    EXPECT_NEAR(centre.z, 10, 1e-5);
}

TEST_P(CameraConversions, WorldAndScreenPointsRoundTrip) {
    const ScreenCase screen = GetParam();
    Start(screen.width, screen.height);
    auto& camera = AddCamera({-1, 0.5f, -12});
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{4, -2, 0}, Vector3{-7, 3, 8}, Vector3{30, 1, 40}}) {
        const Vector3 screenPoint = camera.WorldToScreenPoint(world);
        // Screen z is the distance in front of the camera: from z -12, a point at world z 8 gives
        // 20. ScreenToWorldPoint needs that distance to undo the perspective division.
        EXPECT_NEAR(screenPoint.z, world.z + 12, 1e-5);
        const Vector3 back = camera.ScreenToWorldPoint(screenPoint);
        EXPECT_NEAR(back.x, world.x, 1e-4);
        EXPECT_NEAR(back.y, world.y, 1e-4);
        EXPECT_NEAR(back.z, world.z, 1e-4);
    }
    // The camera's own line of sight lands in the screen's centre; up is up.
    const Vector3 middle = camera.WorldToScreenPoint({-1, 0.5f, 0});
    EXPECT_NEAR(middle.x, screen.width / 2.0f, 1e-3);
    EXPECT_NEAR(middle.y, screen.height / 2.0f, 1e-3);
    EXPECT_GT(camera.WorldToScreenPoint({-1, 2, 0}).y, middle.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraConversions,
                         ::testing::Values(ScreenCase{1024, 768, 4.0f / 3.0f},
                                           ScreenCase{1280, 720, 16.0f / 9.0f},
                                           ScreenCase{1400, 1000, 1.4f}));

TEST_F(RenderTest, SevenByFiveAspectIsBelowOnePointFourWhenWidened) {
    Start(1400, 1000);
    auto& camera = AddCamera({0, 0, -10});
    EXPECT_EQ(camera.aspect(), 1.39999998f);
    // Widening to double keeps the float's exact value, so it stays just below the double 1.4.
    EXPECT_LT(static_cast<double>(camera.aspect()), 1.4);
}

TEST_F(RenderTest, OrthographicViewIgnoresDistance) {
    Start(800, 400);
    auto& camera = AddCamera({0, 0, -10}, true);
    camera.orthographicSize = 3;
    for (float distance : {1.0f, 10.0f, 50.0f}) {
        // The orthographic size is half the view height, so size 3 at aspect 2 reaches 6 units
        // sideways. Viewport (1, 0) is the lower right corner, hence (6, -3) at each distance.
        const Vector3 corner = camera.ViewportToWorldPoint({1, 0, distance});
        EXPECT_NEAR(corner.x, 6, 1e-5);
        EXPECT_NEAR(corner.y, -3, 1e-5);
    }
}

TEST_F(RenderTest, MainCameraPrefersTheTaggedOne) {
    Start();
    auto& first = engine->CreateObject("Plain");
    auto& plain = first.AddComponent<platform::Camera>();
    EXPECT_EQ(platform::Camera::main(*engine), &plain);
    auto& tagged = AddCamera({0, 0, -5});
    EXPECT_EQ(platform::Camera::main(*engine), &tagged);
    // With the tagged camera disabled the lookup falls back to the plain one, so the answer must
    // follow the current state and not an earlier result.
    tagged.SetEnabled(false);
    EXPECT_EQ(platform::Camera::main(*engine), &plain);
}

}  // namespace
}  // namespace render_test
