/*
 * Drives the screenshot component with injected input and checks the capture paths waiting in the
 * engine's app, not the pictures themselves. The fixture loads a scene holding one such component,
 * and frames must run after an injection before its effect can be checked.
 */
#include "core/tools/screenshot_utility.h"

#include <gtest/gtest.h>

#include "platform/base/paths.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "test_engine.h"

namespace {

using core::ScreenshotUtility;

class ScreenshotUtilityTest : public ::testing::Test {
  protected:
    ScreenshotUtilityTest() {
        engine->sceneTable().Add("Menu", [](platform::Engine& e) {
            e.CreateObject("Screenshots").AddComponent<ScreenshotUtility>();
        });
        // The input system already exists here: member initializers run before this body, `engine`
        // first and then `input`.
        engine->LoadSceneNow("Menu");
    }
    void PressX() {
        // Down and up are both injected before a frame runs, so even so short a press must count.
        input.InjectKeyDown(SDLK_x);
        input.InjectKeyUp(SDLK_x);
        engine.StepFrames(2);
    }

    testing_support::TestEngine engine;
    platform::Input& input = engine->AddSystem<platform::Input>();
};

TEST_F(ScreenshotUtilityTest, EachPressOfXCapturesTheNextNumber) {
    PressX();
    PressX();
    PressX();
    const auto folder = platform::PersistentDataPath() / "screenshots";
    EXPECT_EQ(engine->app().TakePendingCaptures(),
              (std::vector{folder / "0.png", folder / "1.png", folder / "2.png"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(ScreenshotUtilityTest, TouchesNeverCapture) {
    input.InjectTouch(0, platform::TouchPhase::Began, {10, 10});
    input.InjectTouch(0, platform::TouchPhase::Ended, {10, 10});
    engine.StepFrames(2);
    EXPECT_TRUE(engine->app().TakePendingCaptures().empty());
}

TEST_F(ScreenshotUtilityTest, ReloadingTheSceneKeepsOneCopyAndItsCounter) {
    PressX();
    ScreenshotUtility* first = ScreenshotUtility::instance.get();
    engine->LoadScene("Menu");
    engine.StepFrames(2);
    EXPECT_EQ(engine->FindObjectsOfType<ScreenshotUtility>().size(), 1u);
    EXPECT_EQ(ScreenshotUtility::instance.get(), first);
    PressX();
    const auto captures = engine->app().TakePendingCaptures();
    ASSERT_EQ(captures.size(), 2u);
    // The first capture was left pending over the reload, so both are listed; 1.png shows that the
    // counter did not begin again at 0.
    EXPECT_EQ(captures[1].filename(), "1.png");
}

}  // namespace
