/*
 * Builds the demo scene in a headless engine at two screen sizes and checks it from outside,
 * through output pixels and injected touches. SetUp adds the systems, builds the scene and runs
 * ten frames, so each test starts on a scene that is already running. The tests turn widget names
 * into output pixels with CentreOf and hand those to ScreenshotAt or Tap. Both of these step the
 * engine, so scene time moves on with each call.
 */
#include "platform/demo/demo_scene.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/demo/spin.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "test_engine.h"

namespace demo_test {
namespace {

using platform::Vector2;

struct ScreenSize {
    int width, height;
};

class DemoScene : public ::testing::TestWithParam<ScreenSize> {
  protected:
    void SetUp() override {
        platform::Engine& engine = test.engine();
        engine.AddSystem<platform::Input>();
        ui = &engine.AddSystem<platform::UiSystem>(engine);
        platform::DisplayOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.headless = true;
        engine.AddSystem<platform::Display>(engine, options);
        platform::demo::BuildDemoScene(engine);
        test.StepFrames(10);
    }

    // The output pixel at the middle of a widget's rectangle.
    Vector2 CentreOf(const char* name) {
        platform::SceneObject* object = test->Find(name);
        // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
        // recorded here and the null case returns a default point.
        EXPECT_NE(object, nullptr) << name;
        if (!object) return {};
        const auto& rect = *object->GetComponent<platform::RectTransform>();
        // The rectangle is relative to the object's position, so its middle is found first and
        // then added to that position. This holds wherever the pivot lies within the widget.
        const Vector2 local = (rect.localMin() + rect.localMax()) * 0.5f;
        return ui->CanvasToScreen(object->transform().position().xy() + local);
    }

    // Colours of a screenshot at the given output pixels.
    std::vector<SDL_Color> ScreenshotAt(const std::vector<Vector2>& points, const char* name) {
        const auto file = test.dataDir().path() / name;
        test->app().CaptureScreenshot(file);
        // The capture is only requested above; the file is read after one more frame has run.
        test.StepFrames(1);
        std::vector<SDL_Color> colours;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (!loaded) return colours;
        // RGBA32 puts the bytes in memory as red, green, blue, alpha on either byte order, which
        // the indexing below depends on. Rows are stepped by pitch because they may be padded.
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        for (Vector2 p : points) {
            const auto* pixel = static_cast<const Uint8*>(shot->pixels) +
                                static_cast<int>(p.y) * shot->pitch + static_cast<int>(p.x) * 4;
            colours.push_back({pixel[0], pixel[1], pixel[2], 255});
        }
        SDL_FreeSurface(shot);
        SDL_FreeSurface(loaded);
        return colours;
    }

    // Press and release are two frames apart, so they are seen as separate steps of one touch, and
    // two more frames let the widget react before the caller looks.
    void Tap(Vector2 point) {
        auto& input = test->Get<platform::Input>();
        input.InjectTouch(0, platform::TouchPhase::Began, point);
        test.StepFrames(2);
        input.InjectTouch(0, platform::TouchPhase::Ended, point);
        test.StepFrames(2);
    }

    testing_support::TestEngine test;
    // Borrowed from the engine inside test, which owns the system.
    platform::UiSystem* ui = nullptr;
};

// Each widget covers what the world drew at its centre: the play button stands on the ground, the
// badge and the toggle on the room's background.
TEST_P(DemoScene, WidgetsAreDrawnOverTheWorld) {
    const std::vector<Vector2> centres = {CentreOf("PlayButton"), CentreOf("CoinBadge"),
                                          CentreOf("WheelsToggle")};
    for (Vector2 c : centres) {
        // ScreenshotAt indexes the pixels without a bounds check, so each centre has to lie on the
        // screen first.
        ASSERT_GE(c.x, 0);
        ASSERT_GE(c.y, 0);
        ASSERT_LT(c.x, static_cast<float>(GetParam().width));
        ASSERT_LT(c.y, static_cast<float>(GetParam().height));
    }
    const auto withWidgets = ScreenshotAt(centres, "with.png");
    test->Find("Canvas")->SetActive(false);
    const auto worldOnly = ScreenshotAt(centres, "world.png");
    // A screenshot that fails to load comes back empty, so the sizes are checked before the loop
    // indexes both lists.
    ASSERT_EQ(withWidgets.size(), centres.size());
    ASSERT_EQ(worldOnly.size(), centres.size());
    const char* names[] = {"PlayButton", "CoinBadge", "WheelsToggle"};
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const SDL_Color a = withWidgets[i], b = worldOnly[i];
        EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b) << names[i] << " is hidden behind the world";
    }
}

TEST_P(DemoScene, ThePlayButtonCountsOnTheBadgeAndTheToggleStopsTheWheels) {
    Tap(CentreOf("PlayButton"));
    Tap(CentreOf("PlayButton"));
    EXPECT_EQ(test->Find("Count")->GetComponent<platform::Text>()->text, "2");

    platform::demo::Spin* wheel = test->FindObjectOfType<platform::demo::Spin>();
    ASSERT_NE(wheel, nullptr);
    Tap(CentreOf("WheelsToggle"));
    // Read after the tap has run its frames, when the toggle has already taken effect. A stopped
    // wheel must then keep exactly this value for ten frames.
    const float stopped = wheel->transform().localRotation();
    test.StepFrames(10);
    EXPECT_EQ(wheel->transform().localRotation(), stopped);
    Tap(CentreOf("WheelsToggle"));
    test.StepFrames(10);
    EXPECT_NE(wheel->transform().localRotation(), stopped);
}

INSTANTIATE_TEST_SUITE_P(Screens, DemoScene, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}));

}  // namespace
}  // namespace demo_test
