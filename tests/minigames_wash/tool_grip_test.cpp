// The tools in a small hand: taken by a press anywhere near their middle at every screen shape, by
// a quick grab that is already moving, by the first finger alone however the wash was entered, and
// put down without a sound under the pause panel.
#include <SDL2/SDL.h>

#include <string>
#include <utility>

#include "minigames/pause/minigame_pause.h"
#include "platform/ui/selectable.h"
#include "wash_fixture.h"

namespace {

using platform::TouchPhase;
using platform::Vector2;

struct Shape {
    const char* name;
    int width, height;
};

constexpr Shape kShapes[] = {{"4x3", 1024, 768}, {"16x9", 1280, 720}, {"43x18", 2580, 1080}};

class ToolGripTest : public WashTest, public ::testing::WithParamInterface<Shape> {
  protected:
    // Canvas units (1080 to the screen's height, y up) from the tool's middle, as a screen point.
    Vector2 NearTool(const minigames::wash::ToolController& tool, Vector2 offset) {
        const float pixelsPerUnit = static_cast<float>(GetParam().height) / 1080.0f;
        return Screen(tool.transform().position().xy()) + Vector2{offset.x, -offset.y} * pixelsPerUnit;
    }
    void Touch(TouchPhase phase, Vector2 screen, int finger = 0) {
        engine().Get<platform::Input>().InjectTouch(finger, phase, screen);
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, ToolGripTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// Every tool of every step, at its rest place: a press 75 canvas units from its middle, along either
// axis or across a corner, picks it up.
TEST_P(ToolGripTest, APressSeventyFiveUnitsFromAToolsMiddlePicksItUp) {
    platform::RenderWorld::Of(engine()).SetScreenSize(GetParam().width, GetParam().height);
    for (int step = minigames::wash::Blow; step <= minigames::wash::Comb; ++step) {
        OpenAt(static_cast<minigames::wash::WashingState>(step));
        minigames::wash::ToolController& tool = Tool(step);
        for (const Vector2 offset :
             {Vector2{75, 0}, Vector2{-75, 0}, Vector2{0, 75}, Vector2{0, -75}, Vector2{75, 75},
              Vector2{-75, 75}, Vector2{75, -75}, Vector2{-75, -75}}) {
            const Vector2 press = NearTool(tool, offset);
            Touch(TouchPhase::Began, press);
            t.StepFrames(1);
            EXPECT_TRUE(tool.touched) << "step " << step << ", " << offset.x << ", " << offset.y;
            Touch(TouchPhase::Ended, press);
            t.StepFrames(1);
            ASSERT_FALSE(tool.touched);
        }
    }
}

// A grab that is already on its way in the frame it lands takes the tool where it landed.
TEST_P(ToolGripTest, AQuickGrabThatMovesOnAtOnceStillTakesTheDryer) {
    platform::RenderWorld::Of(engine()).SetScreenSize(GetParam().width, GetParam().height);
    OpenAt(minigames::wash::Blow);
    minigames::wash::ToolController& dryer = Tool(minigames::wash::Blow);
    const Vector2 centre = NearTool(dryer, {0, 0});
    const Vector2 away = NearTool(dryer, {-130, 0});
    Touch(TouchPhase::Began, centre);
    Touch(TouchPhase::Moved, away);
    t.StepFrames(2);
    ASSERT_TRUE(dryer.touched);
    EXPECT_LT((Screen(dryer.transform().position().xy()) - away).Length(), 1) << "and follows the finger";
    Touch(TouchPhase::Ended, away);
    t.StepFrames(1);
}

struct WayIn {
    const char* name;
    bool fromTheMinigamesPage;
};

class SecondFingerTest : public WashTest, public ::testing::WithParamInterface<WayIn> {};

INSTANTIATE_TEST_SUITE_P(WaysIn, SecondFingerTest,
                         ::testing::Values(WayIn{"FromTheSceneTable", false},
                                           WayIn{"FromTheMinigamesPage", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first finger holds the tool; a second finger, pressed on the tool or anywhere else and moved,
// neither takes it nor moves it, however the child came to the wash.
TEST_P(SecondFingerTest, TheFirstFingerHoldsTheToolAndASecondOneIsSetAside) {
    auto& input = engine().Get<platform::Input>();
    if (GetParam().fromTheMinigamesPage) {
        ASSERT_TRUE(engine().LoadSceneNow("MinigamesPage"));
        t.StepFrames(1);
        engine().Find("Wash")->GetComponent<platform::Button>()->onClick.Invoke();
        t.StepFrames(1);
    } else {
        // A start from the scene table (--scene) finds multi-touch as the engine starts it: on.
        input.SetMultiTouchEnabled(true);
        ASSERT_TRUE(engine().LoadSceneNow("WashingScene"));
    }
    ASSERT_EQ(engine().sceneName(), "WashingScene");
    WaitForTool(minigames::wash::Blow);
    t.StepFrames(2);
    minigames::wash::ToolController& dryer = Tool(minigames::wash::Blow);
    const Vector2 held = dryer.transform().position().xy() + Vector2{-3, 1};
    input.InjectTouch(0, TouchPhase::Began, Screen(dryer.transform().position().xy()));
    t.StepFrames(1);
    input.InjectTouch(0, TouchPhase::Moved, Screen(held));
    t.StepFrames(2);
    ASSERT_TRUE(dryer.touched);

    input.InjectTouch(1, TouchPhase::Began, Screen(held));
    t.StepFrames(1);
    input.InjectTouch(1, TouchPhase::Moved, Screen({-6, -2}));
    t.StepFrames(3);
    EXPECT_LT(platform::Distance(dryer.transform().position().xy(), held), 0.01f);
    input.InjectTouch(1, TouchPhase::Ended, Screen({-6, -2}));
    t.StepFrames(2);
    EXPECT_TRUE(dryer.touched) << "the second finger's lift lets nothing go";
    input.InjectTouch(0, TouchPhase::Ended, Screen(held));
    t.StepFrames(1);
    EXPECT_FALSE(dryer.touched);
}

// A finger lifted while the pause panel is up puts the tool down in silence, and the silence holds
// when the wash plays on.
TEST_F(WashTest, AToolLetGoOfUnderThePausePanelMakesNoSound) {
    OpenAt(minigames::wash::Towel);
    minigames::wash::ToolController& towel = Tool(minigames::wash::Towel);
    Finger(TouchPhase::Began, towel.transform().position().xy());
    ASSERT_TRUE(towel.touched);
    auto* pause = engine().FindObjectOfType<minigames::MinigamePause>();
    ASSERT_NE(pause, nullptr);
    pause->Pause();
    t.StepFrames(2);
    const std::size_t endSounds = Plays("wash_end_5");
    Finger(TouchPhase::Ended, towel.transform().position().xy());
    t.StepFrames(5);
    EXPECT_FALSE(towel.touched);
    EXPECT_EQ(Plays("wash_end_5"), endSounds);
    pause->PlayOn();
    t.StepSeconds(1);
    EXPECT_EQ(Plays("wash_end_5"), endSounds);
}

}  // namespace
