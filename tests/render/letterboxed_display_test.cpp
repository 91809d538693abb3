/*
 * Runs the engine with a Display at several output shapes and checks where the picture lands, by
 * reading pixels back after whole frames. The parameterised cases use the headless RenderTest
 * fixture; the DummyWindow cases open a window so that resizing, pointer events, resting and
 * minimising can be driven through SDL. Both fill the camera's background with blue, so a blue
 * pixel belongs to the drawing area, a black one to a bar and a red one to the test sprite. State
 * is changed first and a frame run next, because the results show only in what that frame draws.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/input/input.h"
#include "platform/render/letterbox.h"
#include "platform/render/render_world.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// An output size in pixels, with the drawing area expected inside it as x, y, width and height.
struct OutputCase {
    int width, height;
    platform::DrawingArea area;
};

class LetterboxedDisplay : public RenderTest, public ::testing::WithParamInterface<OutputCase> {};

// The camera, the screen size every system reads and the screenshot all see the drawing area only,
// and a sprite at the camera's centre lands at the area's centre in the output.
TEST_P(LetterboxedDisplay, DrawsAndCapturesOnlyTheDrawingArea) {
    const OutputCase c = GetParam();
    Start(c.width, c.height);
    auto& camera = AddCamera({0, 0, -10}, true);
    camera.backgroundColor = platform::Color{0, 0, 1, 1};
    AddSprite("Test/Red", {0, 0, 0});
    const auto file = data.path() / "letterboxed.png";
    // The request goes in before the frame, which does the drawing and writes the file that is
    // loaded further down.
    engine->app().CaptureScreenshot(file);
    Frame();

    EXPECT_EQ(display->drawingArea(), c.area);
    EXPECT_EQ(display->width(), c.area.width);
    EXPECT_EQ(display->height(), c.area.height);
    EXPECT_EQ(platform::RenderWorld::Of(*engine).screenWidth(), c.area.width);
    EXPECT_EQ(platform::RenderWorld::Of(*engine).screenHeight(), c.area.height);
    // For the 400 × 400 output this is 400 / 300, about 1.33, where the output's own shape would
    // give 1.
    EXPECT_FLOAT_EQ(camera.aspect(), static_cast<float>(c.area.width) / static_cast<float>(c.area.height));

    // Read back in the output's own pixels.
    const SDL_Color centre = PixelAt(c.area.x + c.area.width / 2, c.area.y + c.area.height / 2);
    // The one-unit red sprite covers the camera's centre. In the 400 × 400 case that is pixel
    // (200, 50 + 150); blue must be 0 there, or the background would be showing through.
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.b, 0);
    // Two pixels inside the area's top-left corner: (2, 52) in the 400 × 400 case. An area drawn a
    // few rows too low would leave the black bar here, with blue at 0.
    const SDL_Color corner = PixelAt(c.area.x + 2, c.area.y + 2);
    EXPECT_EQ(corner.b, 255) << "the area's own corner shows the camera's background";

    SDL_Surface* shot = IMG_Load(file.c_str());
    // The surface is dereferenced next, so a missing file has to end the test here.
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, c.area.width);
    EXPECT_EQ(shot->h, c.area.height);
    SDL_FreeSurface(shot);
}

// The first shape is filled completely. 400 × 400 is too tall: the area keeps 4:3, so 300 rows,
// and the 100 spare rows split into 50 above and 50 below. 900 × 240 is too wide: the area is 573
// columns, and of the 327 spare ones the left bar gets 163, the half rounded down.
INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxedDisplay,
                         ::testing::Values(OutputCase{640, 360, {0, 0, 640, 360}},
                                           OutputCase{400, 400, {0, 50, 400, 300}},
                                           OutputCase{900, 240, {163, 0, 573, 240}}));

// SDL's dummy video driver: a real window with the software renderer and no display server.
class DummyWindow : public ::testing::Test {
  protected:
    // Windows are at least 480 × 360.
    void Open(int width, int height) {
        // SDL reads this variable when its video system starts, so it must be set before the
        // Display is added. It is removed straight afterwards so that it does not reach tests that
        // run later in the same process.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine = std::make_unique<platform::Engine>(platform::EngineConfig{data.path(), RENDER_FIXTURES, 1});
        platform::DisplayOptions options;
        options.width = width;
        options.height = height;
        // A borrowed pointer: the system lives in the engine, so it must not be used after
        // TearDown resets the engine.
        display = &engine->AddSystem<platform::Display>(*engine, options);
        unsetenv("SDL_VIDEODRIVER");
        auto& cameraObject = engine->CreateObject("Camera");
        cameraObject.transform().SetLocalPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<platform::Camera>();
        camera.orthographic = true;
        camera.backgroundColor = platform::Color{0, 0, 1, 1};
    }
    void TearDown() override { engine.reset(); }
    void Frame() { engine->RunFrame(1.0f / 60); }
    // Resting takes kStillFramesBeforeRest + 1 identical draws, as the first has no earlier
    // picture to match. Running twice that constant plus one leaves room for a picture that
    // changes in the first frames.
    void StepPastRest() {
        for (int i = 0; i <= 2 * platform::StillFrames::kStillFramesBeforeRest; ++i) Frame();
    }
    // The colour of a window pixel as 0xRRGGBB, bars included, so pure red reads 0xff0000. The
    // pitch counts bytes, which is why the row is found on a byte pointer before the cast; the
    // cast itself needs a surface with four bytes per pixel.
    Uint32 WindowPixel(int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(display->window());
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint8 r, g, b;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b);
        return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
    }

    testing_support::TempDir data;
    testing_support::LogRecorder log;
    std::unique_ptr<platform::Engine> engine;
    platform::Display* display = nullptr;
};

TEST_F(DummyWindow, BarsAreBlack) {
    // A square window is too tall: 600 columns at 4:3 give 450 rows, leaving bars on rows 0 to 74
    // and 525 to 599. Rows 10 and 590 lie in them and row 300 in the picture.
    Open(600, 600);
    Frame();
    // WindowPixel reads the window's own surface, so the checks below need a display that has a
    // window.
    ASSERT_FALSE(display->headless());
    EXPECT_EQ(display->drawingArea(), (platform::DrawingArea{0, 75, 600, 450}));
    EXPECT_EQ(WindowPixel(300, 10), 0x000000u);
    EXPECT_EQ(WindowPixel(300, 590), 0x000000u);
    EXPECT_EQ(WindowPixel(300, 300), 0x0000ffu);
}

TEST_F(DummyWindow, ResizingToAnotherShapeMovesTheBarsAndTheCamerasFollow) {
    Open(1280, 720);
    Frame();
    EXPECT_EQ(display->drawingArea(), (platform::DrawingArea{0, 0, 1280, 720}));
    struct Step {
        int width, height;
        platform::DrawingArea area;
    };
    // The steps go from no bars to bars above and below, then to bars at the sides, then to none
    // again, so bars of one shape must not linger in the next. 900 × 900 leaves 225 spare rows,
    // 112 of them above; 1800 × 600 leaves 367 spare columns, 183 of them on the left.
    for (const Step step : {Step{900, 900, {0, 112, 900, 675}}, Step{1800, 600, {183, 0, 1433, 600}},
                            Step{1024, 768, {0, 0, 1024, 768}}}) {
        SCOPED_TRACE(testing::Message() << step.width << "x" << step.height);
        SDL_SetWindowSize(display->window(), step.width, step.height);
        Frame();
        EXPECT_EQ(display->drawingArea(), step.area);
        EXPECT_EQ(platform::RenderWorld::Of(*engine).screenWidth(), step.area.width);
        EXPECT_EQ(platform::RenderWorld::Of(*engine).screenHeight(), step.area.height);
        EXPECT_EQ(WindowPixel(step.area.x + step.area.width / 2, step.area.y + step.area.height / 2),
                  0x0000ffu);
        // Looks at the last bar pixel before the picture, column 182 in the 1800 × 600 step.
        // Without the guard an area starting at 0 would read column -1.
        if (step.area.x > 0) {
            EXPECT_EQ(WindowPixel(step.area.x - 1, step.height / 2), 0x000000u);
        }
        if (step.area.y > 0) {
            EXPECT_EQ(WindowPixel(step.width / 2, step.area.y - 1), 0x000000u);
        }
    }
}

// SDL maps pointer positions through the renderer's logical size as events are queued, so the input
// system sees them in drawing-area pixels, as the cameras and the canvas measure.
TEST_F(DummyWindow, PointerPositionsArriveInDrawingAreaPixels) {
    Open(600, 600);
    auto& input = engine->AddSystem<platform::Input>();
    Frame();
    // Gives the input system the area's size, 600 × 450 here, not the window's 600 × 600.
    input.SetScreenSize(display->width(), display->height());
    const Uint32 window = SDL_GetWindowID(display->window());
    // A point 250 pixels from the left and 40 below the top bar, as the mouse and as a finger.
    SDL_Event events[2]{};
    events[0].type = SDL_MOUSEBUTTONDOWN;
    // The fields after the pressed state are the click count, a padding byte, then x and y in
    // window pixels. Row 115 lies 40 rows below the 75-row bar.
    events[0].button = {SDL_MOUSEBUTTONDOWN, 0, window, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 250, 75 + 40};
    events[1].type = SDL_FINGERDOWN;
    events[1].tfinger.type = SDL_FINGERDOWN;
    events[1].tfinger.touchId = 1;
    events[1].tfinger.fingerId = 7;
    events[1].tfinger.windowID = window;
    // SDL gives finger positions as fractions of the window, so the same point is 250 / 600 across
    // and 115 / 600 down.
    events[1].tfinger.x = 250.0f / 600;
    events[1].tfinger.y = (75.0f + 40) / 600;
    for (const SDL_Event& event : events) {
        SCOPED_TRACE(event.type == SDL_FINGERDOWN ? "finger" : "mouse");
        // Leftover events, such as those from opening the window, could add to the touches counted
        // below.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // SDL's renderer rewrites the position in the event being pushed, so a copy goes in and
        // the original keeps window coordinates for the release.
        SDL_Event queued = event;
        ASSERT_EQ(SDL_PushEvent(&queued), 1);
        Frame();
        ASSERT_EQ(input.touchCount(), 1);
        EXPECT_NEAR(input.touches()[0].position.x, 250, 1);
        EXPECT_NEAR(input.touches()[0].position.y, 40, 1);
        SDL_Event up = event;
        if (event.type == SDL_FINGERDOWN) {
            up.type = up.tfinger.type = SDL_FINGERUP;
        } else {
            up.type = up.button.type = SDL_MOUSEBUTTONUP;
            up.button.state = SDL_RELEASED;
        }
        SDL_PushEvent(&up);
        // The release has to be processed before the next pass, which again expects exactly one
        // touch.
        Frame();
        Frame();
    }
}

TEST_F(DummyWindow, SoftwareWindowIsPacedByTheLimiterAndRestsOnAStillPicture) {
    Open(480, 360);
    // SDL's software renderer claims vsync yet presents at once: the frame limiter must sleep.
    EXPECT_FALSE(display->vsyncActive());
    StepPastRest();
    EXPECT_TRUE(display->resting());

    // Only the type is filled in: any motion is enough to wake the display, and it does so at
    // once, before another frame runs.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    display->HandleEvent(motion);
    EXPECT_FALSE(display->resting());
}

TEST_F(DummyWindow, WhileRestingANewPictureShowsWithinTheIntervalAndScreenshotsAreTaken) {
    Open(480, 360);
    StepPastRest();
    ASSERT_TRUE(display->resting());
    auto& sprite = engine->CreateObject("Red").AddComponent<platform::SpriteRenderer>();
    sprite.SetSprite("Test/Red");
    const auto file = data.path() / "resting.png";
    engine->app().CaptureScreenshot(file);
    Frame();
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr) << "a screenshot is a reason to draw";
    SDL_FreeSurface(shot);

    // Removing the sprite changes the picture back to plain blue, so the display has to notice
    // that and settle again before the second half starts.
    engine->Destroy(sprite.gameObject());
    StepPastRest();
    ASSERT_TRUE(display->resting());
    engine->CreateObject("Red again").AddComponent<platform::SpriteRenderer>().SetSprite("Test/Red");
    // A resting display draws once in this many frames, so one of them must pick up the new
    // sprite; the changed picture then ends the rest.
    for (int i = 0; i < platform::StillFrames::kRestingDrawInterval; ++i) Frame();
    EXPECT_EQ(WindowPixel(240, 180), 0xff0000u);
    EXPECT_FALSE(display->resting());
}

TEST_F(DummyWindow, AMinimisedWindowDrawsNothingUntilRestored) {
    Open(480, 360);
    Frame();
    SDL_Event window{};
    // The event is handed straight to the display, so the test does not depend on the driver
    // reporting a minimised window.
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_MINIMIZED;
    display->HandleEvent(window);
    engine->CreateObject("Red").AddComponent<platform::SpriteRenderer>().SetSprite("Test/Red");
    Frame();
    // Still the blue of the frame before minimising, although a red sprite now sits at the centre.
    EXPECT_EQ(WindowPixel(240, 180), 0x0000ffu);
    EXPECT_FALSE(display->vsyncActive());
    window.window.event = SDL_WINDOWEVENT_RESTORED;
    display->HandleEvent(window);
    Frame();
    EXPECT_EQ(WindowPixel(240, 180), 0xff0000u);
}

}  // namespace
}  // namespace render_test
