/*
 * Toggles the pause button and samples the panel's horizontal scale frame by frame to check the
 * shape of the pop: a small start, a slight overshoot, then rest at full size. One opening covers
 * the whole curve. A quick close and reopen then shows that it starts over.
 */
#include <gtest/gtest.h>

#include "levels/frame/pause_button.h"
#include "platform/motion/animator.h"
#include "platform/scene/engine.h"
#include "platform/ui/selectable.h"
#include "test_engine.h"

namespace {

// A pause button and a pause panel that pops with the game's own "PanelPop" animation, as a level
// builds them.
class PanelPopTest : public ::testing::Test {
  protected:
    PanelPopTest() {
        platform::Engine& e = test.engine();
        platform::Animators::Install(e);
        e.BeginBuild();
        panel = &e.CreateObject("PanelPause");
        panel->AddComponent<platform::Animator>().controller = "PanelPop";
        auto& buttonObject = e.CreateObject("ButtonPause");
        buttonObject.AddComponent<platform::Button>();
        pause = &buttonObject.AddComponent<levels::PauseButton>();
        pause->panelPause = *panel;
        e.EndBuild();
        test.StepFrames(1);
    }
    float Scale() const { return panel->transform().localScale().x; }

    testing_support::TestEngine test;
    platform::SceneObject* panel = nullptr;
    levels::PauseButton* pause = nullptr;
};

// Pausing stops time, so the pop must run on unscaled time.
TEST_F(PanelPopTest, ThePausePanelPopsWhileTimeStandsStill) {
    pause->Toggle();
    ASSERT_EQ(test->time().timeScale(), 0);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_TRUE(panel->GetComponent<platform::Animator>()->hasController());
    test.StepFrames(1);
    EXPECT_LT(Scale(), 0.75f) << "it starts small";
    // The frame of the peak isn't fixed by the test, so the largest of 30 samples is kept; about
    // 1.06 to 1.10 passes.
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        test.StepFrames(1);
        largest = std::max(largest, Scale());
    }
    EXPECT_NEAR(largest, 1.08f, 0.02f) << "it overshoots a little";
    EXPECT_FLOAT_EQ(Scale(), 1) << "and settles at its own size within half a second";
    EXPECT_FLOAT_EQ(panel->transform().localScale().y, 1);
    EXPECT_TRUE(test.log().Matching("Animator").empty());

    // No frame runs between closing and reopening, so the restart can't depend on a frame having
    // been spent with the panel closed.
    pause->Toggle();
    pause->Toggle();
    test.StepFrames(1);
    EXPECT_LT(Scale(), 0.75f) << "opening it again pops it again";
}

}  // namespace
