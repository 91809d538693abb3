/*
 * Draws small scenes and reads pixels back to check sorting, perspective, tinting, rotation, pixel
 * snapping, overlays, ground fill, screenshots and display start-up. Most tests start the fixture,
 * add a camera and sprites, run one or more frames with Frame, and then sample with PixelAt or
 * CountAlongRow. Unless a test picks a size, the output is 320 by 240, so (160, 120) is its
 * centre. With an orthographic camera of size 5 that gives 24 pixels a unit. The two
 * WindowedDisplay tests build their own engine instead, because they depend on environment
 * variables being set before the display is created.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/render/ground_mesh.h"
#include "platform/render/render_world.h"
#include "platform/render/renderer.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using platform::Vector3;

struct Layered {
    const char* sprite;
    const char* layer;
    int order;
    float depth;
};
struct SortCase {
    const char* why;
    Layered first, second, third;
    int expectedChannel;  // 0 red, 1 green, 2 blue: the colour on top where all three overlap
};

// Red, green and blue sprites are created in that order at one spot, so the centre pixel shows
// which was drawn last.
class SortingOrder : public RenderTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortingOrder, TopmostIsLastInLayerOrderDepthAndCreation) {
    const SortCase& c = GetParam();
    Start();
    AddCamera({0, 0, -10}, true);
    for (const Layered& l : {c.first, c.second, c.third}) {
        auto& renderer = AddSprite(l.sprite, {0, 0, l.depth});
        renderer.SetSortingLayerName(l.layer);
        renderer.sortingOrder = l.order;
    }
    Frame();
    const SDL_Color centre = PixelAt(160, 120);
    const Uint8 channels[3] = {centre.r, centre.g, centre.b};
    // The two other channels must be exactly 0, so a blend of sprites fails as well as a wrong
    // order.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(channels[i], i == c.expectedChannel ? 255 : 0) << c.why;
}

// In the depth case the camera sits at z -10, so red at 0 is nearer than blue at 2 and green at 5.
// In the last case red falls back to Default, where its order 4 beats green's 3, while blue's 9
// does not help it because its layer lies below.
INSTANTIATE_TEST_SUITE_P(Cases, SortingOrder,
                         ::testing::Values(SortCase{"layer wins over order",
                                                    {"Test/Red", "Props", 0, 0},
                                                    {"Test/Green", "Default", 9, 0},
                                                    {"Test/Blue", "Background", 50, 0},
                                                    0},
                                           SortCase{"order within a layer",
                                                    {"Test/Red", "Props", 2, 0},
                                                    {"Test/Green", "Props", 7, 0},
                                                    {"Test/Blue", "Props", 3, 0},
                                                    1},
                                           SortCase{"nearer depth on top at equal order",
                                                    {"Test/Red", "Props", 1, 0},
                                                    {"Test/Green", "Props", 1, 5},
                                                    {"Test/Blue", "Props", 1, 2},
                                                    0},
                                           SortCase{"creation order last",
                                                    {"Test/Red", "Player", 0, 0},
                                                    {"Test/Green", "Player", 0, 0},
                                                    {"Test/Blue", "Player", 0, 0},
                                                    2},
                                           SortCase{"unknown layer is Default",
                                                    {"Test/Red", "NoSuchLayer", 4, 0},
                                                    {"Test/Green", "Default", 3, 0},
                                                    {"Test/Blue", "Parallax", 9, 0},
                                                    0}));

TEST_F(RenderTest, FartherSpritesLookSmallerUnderPerspective) {
    Start(400, 300);
    AddCamera({0, 0, -10});
    AddSprite("Test/Red", {0, 1, 0});
    AddSprite("Test/Blue", {0, -1.5f, 10});
    Frame();
    // 300 px show 2·10·tan 30° units at the near plane, twice that at the far one.
    const float nearPixels = 300 / (20 * std::tan(30 * platform::kDegToRad));
    // One unit is about 26 px at distance 10 and 13 px at distance 20. Red, one unit up, is
    // therefore sampled near row 124, and blue, 1.5 units down, near row 169.
    const int red = CountAlongRow(static_cast<int>(150 - nearPixels), 0);
    const int blue = CountAlongRow(static_cast<int>(150 + 1.5f * nearPixels / 2), 2);
    EXPECT_NEAR(red, nearPixels, 2);
    EXPECT_NEAR(blue, nearPixels / 2, 2);
}

TEST_F(RenderTest, TintAndFlipAreApplied) {
    Start();
    AddCamera({0, 0, -10}, true);
    auto& renderer = AddSprite("Test/Wide", {0, 0, 0});
    renderer.color = {0, 1, 1, 1};  // yellow times cyan is green
    // A pivot on the left edge makes the unflipped bar extend to the right of its position only.
    renderer.pivot = {0, 0.5f};
    renderer.flipX = true;  // mirrored about the pivot: it now reaches left of centre
    Frame();
    // The bar is 48 px long, so a sample 40 px out lies within it on the left, and its mirror
    // image on the right must show nothing.
    const SDL_Color left = PixelAt(160 - 40, 120), right = PixelAt(160 + 40, 120);
    EXPECT_EQ(left.g, 255);
    EXPECT_EQ(left.r, 0);
    EXPECT_EQ(right.g, 0);
}

TEST_F(RenderTest, RotationTurnsCounterClockwiseAboutThePivot) {
    Start();
    AddCamera({0, 0, -10}, true);
    auto& renderer = AddSprite("Test/Wide", {0, 0, 0});
    renderer.pivot = {0, 0.5f};
    renderer.transform().SetLocalRotation(90);  // the bar now points up from the centre
    Frame();
    // Pixel rows count downwards, so up on screen is a smaller y. The samples below and to the
    // right rule out a clockwise turn and an unrotated bar.
    EXPECT_EQ(PixelAt(160, 120 - 30).r, 255);
    EXPECT_EQ(PixelAt(160, 120 + 30).r, 0);
    EXPECT_EQ(PixelAt(160 + 30, 120).r, 0);
}

TEST_F(RenderTest, SettledSizesAreRasterisedExactly) {
    Start();
    AddCamera({0, 0, -10}, true);
    auto& renderer = AddSprite("Test/Wide", {0, 0, 0});
    // Orthographic size 5 over 240 px: the 2-unit bar is 48 px wide, which no size bucket is.
    for (int i = 0; i < 12; ++i) Frame();
    const int drawn = CountAlongRow(120, 0);
    // At 24 px a unit, 2 units make 48 px. Centred on 160 they cover columns 136 to 183, so 136 is
    // the first red column and 135 is still empty.
    EXPECT_EQ(drawn, 48);
    EXPECT_EQ(PixelAt(160 - 24, 120).r, 255);
    EXPECT_EQ(PixelAt(160 - 25, 120).r, 0);
    // By now the sprite must hold a texture at the exact size as well as an earlier one.
    EXPECT_GE(renderer.sprite()->textureCount(), 2u);
}

TEST_F(RenderTest, TouchingSpritesHalfOffTheLeftEdgeLeaveNoGap) {
    Start();
    AddCamera({0, 0, -10}, true);
    // 24 px a unit: the red square spans pixels -12.5 to 11.5, the blue one 11.5 to 35.5. Halves
    // rounded away from zero would snap them apart and leave column 11 empty.
    AddSprite("Test/Red", {-115.0f / 16 + 0.5f, 0, 0});
    // The centre is at -5.6875 units, or -136.5 px from the middle, which is pixel 23.5. Half the
    // 24 px width on either side gives 11.5 to 35.5.
    AddSprite("Test/Blue", {-115.0f / 16 + 1.5f, 0, 0});
    for (int i = 0; i < 12; ++i) Frame();
    for (int x = 0; x < 36; ++x) {
        const SDL_Color c = PixelAt(x, 120);
        // The sum is 0 in a gap and 255 where exactly one square covers the column. The channels
        // are promoted to int, so adding them cannot wrap.
        EXPECT_EQ(c.r + c.b, 255) << "column " << x;
    }
}

// Counts the notifications sent to components on the sprite's own object.
class Watcher final : public platform::Component {
  public:
    int invisibleReports = 0;
    void OnBecameInvisible() override { ++invisibleReports; }
};

TEST_F(RenderTest, BecameInvisibleFiresOnceWhenLeavingEveryView) {
    Start();
    AddCamera({0, 0, -10});
    auto& renderer = AddSprite("Test/Red", {0, 0, 0});
    auto& watcher = renderer.gameObject().AddComponent<Watcher>();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(renderer.isVisible());
    EXPECT_EQ(watcher.invisibleReports, 0);

    renderer.transform().SetLocalPosition({100, 0, 0});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(renderer.isVisible());
    // Three frames out of view still give one report, so it marks the change and is not repeated
    // while the sprite stays hidden.
    EXPECT_EQ(watcher.invisibleReports, 1);

    // Just off the edge is out of view; back inside and out again reports again.
    renderer.transform().SetLocalPosition({0, 0, 0});
    Frame();
    const float edge = 10 * std::tan(30 * platform::kDegToRad) * 320.0f / 240.0f;
    // The view's half width at distance 10 is about 7.70 units. The sprite reaches 0.5 from its
    // centre, so an offset of 0.55 leaves its near side just 0.05 outside.
    renderer.transform().SetLocalPosition({edge + 0.55f, 0, 0});
    Frame();
    EXPECT_EQ(watcher.invisibleReports, 2);
}

TEST_F(RenderTest, OverlaysDrawAfterTheWorldInOrder) {
    struct Fill final : platform::OverlayPass {
        Fill(platform::Color c, SDL_FRect r) : color(c), rect(r) {}
        platform::Color color;
        SDL_FRect rect;
        void DrawOverlay(platform::Renderer& renderer) override { renderer.FillRect(rect, color); }
    };
    Start();
    AddCamera({0, 0, -10}, true);
    AddSprite("Test/Red", {0, 0, 0}).transform().SetLocalScale({3, 3, 1});
    // The upper fill covers x 150 to 170 and y 110 to 130, inside the lower fill's 140 to 180 and
    // 100 to 140. Both lie within the red sprite, which is 72 px wide, so each sample below meets
    // a different topmost layer.
    Fill top({0, 0, 1, 1}, {150, 110, 20, 20});
    Fill under({0, 1, 0, 1}, {140, 100, 40, 40});
    auto& world = platform::RenderWorld::Of(*engine);
    // Added first but with the higher number, so drawing in order of insertion would put it
    // underneath and fail.
    world.AddOverlay(top, 200);
    world.AddOverlay(under, 100);
    Frame();
    EXPECT_EQ(PixelAt(160, 120).b, 255);
    EXPECT_EQ(PixelAt(145, 105).g, 255);
    EXPECT_EQ(PixelAt(130, 120).r, 255);
    // Both fills are locals that end before the fixture's engine does, so they are taken out of
    // the render world first.
    world.RemoveOverlay(top);
    world.RemoveOverlay(under);
}

struct CaptureCase {
    int width, height;
};
class ScreenCapture : public RenderTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(ScreenCapture, WritesAPngOfTheDrawnFrame) {
    const CaptureCase size = GetParam();
    Start(size.width, size.height);
    AddCamera({0, 0, -10}, true);
    AddSprite("Test/Red", {0, 0, 0});
    // The test does not create these nested folders, so the capture has to make them for the load
    // to succeed.
    const auto file = data.path() / "shots" / "deep" / "frame.png";
    engine->app().CaptureScreenshot(file);
    Frame();
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, size.width);
    EXPECT_EQ(shot->h, size.height);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* centre =
        static_cast<Uint8*>(rgba->pixels) + (size.height / 2) * rgba->pitch + (size.width / 2) * 4;
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenCapture,
                         ::testing::Values(CaptureCase{1280, 720}, CaptureCase{1024, 768}));

TEST_F(RenderTest, HeadlessNeedsNoDisplayServerAndKeepsTheFullscreenFlag) {
    // Cleared before Start, so that the display is created with no desktop to connect to.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Start(640, 480);
    EXPECT_TRUE(display->headless());
    EXPECT_FALSE(display->vsyncActive());
    EXPECT_EQ(display->width(), 640);
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    // The event is handed straight to the display, without SDL's queue. The flag changes, but the
    // headless output keeps its width of 640.
    display->HandleEvent(f11);
    EXPECT_TRUE(display->fullscreen());
    EXPECT_EQ(display->width(), 640);
}

TEST(WindowedDisplay, WithNoDesktopTheWindowIsRefusedRatherThanRunUnseen) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Copied before the variables are removed, since the pointers from getenv may not stay valid.
    // Afterwards the pointers serve only to tell an unset variable from an empty one.
    const std::string savedDisplay = display ? display : "", savedWayland = wayland ? wayland : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    testing_support::TempDir data;
    platform::Engine engine(platform::EngineConfig{data.path(), RENDER_FIXTURES, 1});
    try {
        // Two outcomes pass: creation throws the expected message, or SDL has found a driver that
        // really shows something. An unseen driver picked without notice fails.
        engine.AddSystem<platform::Display>(engine, platform::DisplayOptions{});
        // Only a machine with a console screen of its own gets here.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        EXPECT_NE(driver, "offscreen");
        EXPECT_NE(driver, "dummy");
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no desktop display was found");
    }
    if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
    if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

TEST(WindowedDisplay, DrawsAndCapturesThroughAWindowRenderer) {
    // SDL's dummy video driver gives a real window path with no display server.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    testing_support::TempDir data;
    testing_support::LogRecorder log;
    platform::Engine engine(platform::EngineConfig{data.path(), RENDER_FIXTURES, 1});
    platform::DisplayOptions options;
    options.width = 640;
    options.height = 400;
    auto& display = engine.AddSystem<platform::Display>(engine, options);
    // SDL read the variable while the display was created, so it can go now and does not leak into
    // later tests in this process.
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_FALSE(display.headless());
    auto& camera = engine.CreateObject("Camera").AddComponent<platform::Camera>();
    camera.transform().SetLocalPosition({0, 0, -10});
    EXPECT_EQ(camera.aspect(), 1.6f);
    engine.app().CaptureScreenshot(data.path() / "window.png");
    // The capture was requested first, and this frame draws the picture that is written.
    engine.RunFrame(1.0f / 60);
    SDL_Surface* shot = IMG_Load((data.path() / "window.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 640);
    SDL_FreeSurface(shot);
}

TEST_F(RenderTest, GroundIsFilledBelowItsSurfaceOnly) {
    Start();
    AddCamera({0, 0, -10}, true);
    auto& object = engine->CreateObject("Ground");
    auto& ground = object.AddComponent<platform::GroundMesh>();
    ground.fillColor = {0, 0, 1, 1};
    // The surface is a tent with its peak at (0, 1), filled down to -10, which is below the view's
    // bottom edge at -5.
    ground.SetSurface({{-20, 0}, {0, 1}, {20, 0}}, -10);
    Frame();
    // Orthographic size 5 over 240 px: 24 px a unit.
    EXPECT_EQ(PixelAt(160, 120 - 12).b, 255);  // half a unit up, under the peak
    EXPECT_EQ(PixelAt(160, 120 - 36).b, 0);    // one and a half units up, above it
    // This pixel is at about (-6.25, -4.96). The surface there is at about 0.69, so the fill must
    // reach the bottom of the view.
    EXPECT_EQ(PixelAt(10, 239).b, 255);
    EXPECT_TRUE(ground.isVisible());
}

TEST_F(RenderTest, BadGroundSurfaceLogsAndDrawsNothing) {
    Start();
    AddCamera({0, 0, -10}, true);
    auto& ground = engine->CreateObject("Ground").AddComponent<platform::GroundMesh>();
    // The x values run backwards from 0 to -1, which is not a valid surface. It must be logged
    // once and leave no triangles to draw.
    ground.SetSurface({{0, 0}, {-1, 1}}, -5);
    Frame();
    EXPECT_EQ(log.Matching("Ground").size(), 1u);
    EXPECT_EQ(ground.fillTriangleCount(), 0u);
    EXPECT_EQ(PixelAt(160, 200).b, 0);
}

}  // namespace
}  // namespace render_test
