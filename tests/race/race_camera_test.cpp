// The minigames' side-view camera and its scenery: the lead on wide and square screens, the follow
// rate, parallax strips sliding and recycling their tiles, and roadside decorations coming round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/race/camera/race_camera_controller.h"
#include "minigames/race/camera/race_parallax_effect.h"
#include "minigames/race/camera/race_parallax_effect_trees.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/build_scope.h"
#include "test_engine.h"

namespace {

using minigames::race::RaceCameraController;
using minigames::race::RaceParallaxEffect;
using minigames::race::RaceParallaxEffectTrees;

class RaceCameraTest : public ::testing::Test {
  protected:
    platform::Engine& engine() { return test.engine(); }

    // Makes an orthographic camera that shows 5 units above and 5 below its centre. The screen
    // size is set first, because the lead and the width of the view both follow from the screen's
    // shape.
    platform::Camera& AddCamera(float x, int width = 1280, int height = 720) {
        platform::RenderWorld::Of(engine()).SetScreenSize(width, height);
        auto& object = engine().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetLocalPosition({x, 1, -10});
        auto& camera = object.AddComponent<platform::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5;
        return camera;
    }
    RaceCameraController& AddController(platform::Camera& camera, bool widescreen) {
        const platform::BuildScope scope(engine());
        auto& controller = camera.gameObject().AddComponent<RaceCameraController>();
        // Set while the build scope is still open. The lead test reads moveAhead as soon as this
        // returns, with no frame run, so the lead has to be settled with this flag by then.
        controller.moveAheadWidescreen = widescreen;
        return controller;
    }
    // A strip of `count` tiles `width` units wide, laid left to right from x = 0.
    RaceParallaxEffect& AddStrip(int count, float width, bool parallax, float parallaxSpeed) {
        const platform::BuildScope scope(engine());
        auto& strip = engine().CreateObject("Strip");
        for (int i = 0; i < count; ++i) {
            auto& tile = engine().CreateObject("Tile" + std::to_string(i), &strip.transform());
            // With a width of 20, three tiles have their centres at 0, 20 and 40.
            tile.transform().SetLocalPosition({i * width, 0, 0});
            auto& picture = tile.AddComponent<platform::SpriteRenderer>();
            picture.SetSprite("Effects/Star");
            picture.size = platform::Vector2{width, 2};
        }
        auto& effect = strip.AddComponent<RaceParallaxEffect>();
        effect.parallax = parallax;
        effect.parallaxSpeed = parallaxSpeed;
        return effect;
    }
    // World positions in the order of strip.layers, not from left to right: after tile 0 has moved
    // to the right end the list reads 60, 20, 40.
    std::vector<float> TileXs(const RaceParallaxEffect& strip) {
        std::vector<float> xs;
        for (const auto& tile : strip.layers) xs.push_back(tile->transform().position().x);
        return xs;
    }
    // Moves the camera along x only and runs one frame, in which the strip reacts to the new
    // position.
    void MoveCameraTo(platform::Camera& camera, float x) {
        const platform::Vector3 at = camera.transform().position();
        camera.transform().SetPosition({x, at.y, at.z});
        test.StepFrames(1);
    }

    testing_support::TestEngine test;
};

struct LeadCase {
    int width, height;
    bool widescreen;
    float moveAhead;
};

class RaceCameraLeadTest : public RaceCameraTest, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(RaceCameraLeadTest, WideScreensAddTheirAspectRatioToTheLead) {
    const LeadCase c = GetParam();
    RaceCameraController& controller = AddController(AddCamera(0, c.width, c.height), c.widescreen);
    EXPECT_FLOAT_EQ(controller.moveAhead, c.moveAhead);
}

// The aspect ratio is added only above 1.34: 1280 by 720 gives 2 + 1.778 = 3.778, while 1024 by
// 768, at 1.333, keeps the plain 2. 134 by 100 sits on the limit and adds nothing. The last case
// is a wide screen with the option off.
INSTANTIATE_TEST_SUITE_P(Screens, RaceCameraLeadTest,
                         ::testing::Values(LeadCase{1280, 720, true, 2 + 1280.0f / 720.0f},
                                           LeadCase{1024, 768, true, 2},
                                           LeadCase{134, 100, true, 2},  // exactly 1.34
                                           LeadCase{135, 100, true, 2 + 1.35f},
                                           LeadCase{1280, 720, false, 2}));

TEST_F(RaceCameraTest, AFollowingCameraClosesAFifthOfItsGapPerSecondAlongXOnly) {
    platform::Camera& camera = AddCamera(0);
    RaceCameraController& controller = AddController(camera, false);
    auto& car = engine().CreateObject("Car");
    // The car's x of 8 plus the lead of 2 makes the goal 10. Its y of -3 differs from the camera's
    // 1, so any following along y would show.
    car.transform().SetLocalPosition({8, -3, 0});  // the goal is 10 units ahead of the camera
    controller.target = car;
    test.StepFrames(1);
    // Having a target is not enough: the camera stays put until following is set.
    EXPECT_EQ(camera.transform().position().x, 0) << "nobody switched following on";

    controller.following = true;
    test.StepFrames(1);
    EXPECT_NEAR(camera.transform().position().x, 10.0f / 12.0f, 1e-4f);  // 5 × 1/60 of 10 units
    EXPECT_EQ(camera.transform().position().y, 1);
    EXPECT_EQ(camera.transform().position().z, -10);

    controller.following = false;
    const float stoppedAt = camera.transform().position().x;
    test.StepFrames(30);
    EXPECT_EQ(camera.transform().position().x, stoppedAt);
}

TEST_F(RaceCameraTest, AStripFollowsItsShareOfTheCamerasMove) {
    platform::Camera& camera = AddCamera(20);
    RaceParallaxEffect& strip = AddStrip(3, 20, true, 0.5f);
    // Scrolling is off so that no tile changes ends and only the parallax shift is measured.
    strip.scrolling = false;
    // The strip needs one frame with the camera at 20 before the move, so that the shift is
    // measured from there: (24 - 20) × 0.5 = 2.
    test.StepFrames(1);
    MoveCameraTo(camera, 24);
    EXPECT_FLOAT_EQ(strip.transform().position().x, 2);
    // The tiles are children of the strip, so each is carried along by the same 2 units.
    EXPECT_EQ(TileXs(strip), (std::vector<float>{2, 22, 42}));
}

// A strip of three 20-unit tiles at x = 0, 20 and 40, recycling without parallax, and a camera that
// moves from 20 to `cameraX`.
struct RecycleCase {
    const char* name;
    float cameraX;
    std::vector<float> tileXs;
    // Indexes into the strip's layers of the tiles now standing leftmost and rightmost; they
    // change when a tile is recycled, while the order of the layers does not.
    int leftIndex, rightIndex;
};

class RaceStripRecycleTest : public RaceCameraTest, public ::testing::WithParamInterface<RecycleCase> {};

TEST_P(RaceStripRecycleTest, TheTileAtTheFarEndMovesOverAsTheCameraNearsAnEnd) {
    const RecycleCase c = GetParam();
    platform::Camera& camera = AddCamera(20);
    RaceParallaxEffect& strip = AddStrip(3, 20, false, 0);
    // One frame with the camera in the middle, where no tile has to move, before the jump to the
    // tested position.
    test.StepFrames(1);
    MoveCameraTo(camera, c.cameraX);
    EXPECT_EQ(TileXs(strip), c.tileXs);
    EXPECT_EQ(strip.leftIndex, c.leftIndex);
    EXPECT_EQ(strip.rightIndex, c.rightIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, RaceStripRecycleTest,
    ::testing::Values(RecycleCase{"NotYetPastTheRightTileLessFive", 35, {0, 20, 40}, 0, 2},
                      RecycleCase{"PastTheRightTileLessFive", 35.1f, {60, 20, 40}, 1, 0},
                      RecycleCase{"NotYetPastTheLeftTilePlusFive", 5, {0, 20, 40}, 0, 2},
                      RecycleCase{"PastTheLeftTilePlusFive", 4.9f, {0, 20, -20}, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceCameraTest, TheRingOfTilesKeepsCoveringALongDrive) {
    platform::Camera& camera = AddCamera(20);
    RaceParallaxEffect& strip = AddStrip(3, 20, false, 0);
    test.StepFrames(1);
    // The last position is 199.5. The rightmost tile has gone from 40 to 220 in nine moves of 20,
    // the last once the camera passed 195. Nine moves are three full turns of a ring of three, so
    // the indexes are back at 0 and 2.
    for (float x = 20; x < 200; x += 0.5f) MoveCameraTo(camera, x);
    EXPECT_EQ(TileXs(strip), (std::vector<float>{180, 200, 220}));
    EXPECT_EQ(strip.leftIndex, 0);
    EXPECT_EQ(strip.rightIndex, 2);
}

TEST_F(RaceCameraTest, ADecorationThatLeavesTheViewComesBackBeyondItsRightEdge) {
    engine().AddSystem<platform::Display>(engine(), platform::DisplayOptions{.headless = true});
    // With 5 units above and below, a 16:9 view is 17.78 units wide: its right edge is at 100 here.
    platform::Camera& camera = AddCamera(100 - 5 * 1280.0f / 720.0f);
    platform::SceneObject* tree = nullptr;
    {
        const platform::BuildScope scope(engine());
        tree = &engine().CreateObject("Tree");
        // At 85 and 3 units wide the tree covers 83.5 to 86.5, wholly inside the view, so the
        // first frame must leave it alone.
        tree->transform().SetLocalPosition({85, 0, 0});
        auto& picture = tree->AddComponent<platform::SpriteRenderer>();
        picture.SetSprite("Effects/Star");
        picture.size = platform::Vector2{3, 3};
        tree->AddComponent<RaceParallaxEffectTrees>();
    }
    test.StepFrames(1);
    EXPECT_EQ(tree->transform().position().x, 85) << "still in view";
    const float left = camera.transform().position().x - 5 * 1280.0f / 720.0f;
    // The tree reaches 1.5 units to each side of its centre, so its right side ends half a unit
    // left of the view.
    tree->transform().SetPosition({left - 2, 0, 0});  // wholly left of the view
    test.StepFrames(1);
    // The new centre is 3 units past the right edge at 100, so the tree's left side starts at
    // 101.5 and it does not pop up in sight.
    EXPECT_NEAR(tree->transform().position().x, 103, 1e-3f);
    EXPECT_EQ(tree->transform().position().y, 0);
}

}  // namespace
