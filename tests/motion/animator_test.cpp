/*
 * Runs animators in a real engine at fixed frames of 0.05 s and checks their states, events, log
 * lines and response to the time scale. Most tests take a small object tree from Hopper, steer it
 * with triggers and bools, step it with Frames and then read the state name, the state time or the
 * animated objects. The clips and transitions come from the data under MOTION_FIXTURES, so the
 * expected angles, heights and times depend on that data as much as on the code. A log recorder
 * catches messages, which lets the tests count how often an error is reported.
 */
#include "platform/motion/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "log_recorder.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "temp_dir.h"

namespace {

using platform::Animator;

// The member order matters: the engine's constructor reads data.path(), so data must be built
// before it. The recorder and the directory also outlive the engine, since members are destroyed
// in reverse order.
class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() : engine(platform::EngineConfig{data.path(), MOTION_FIXTURES, 1}) {
        platform::Animators::Install(engine);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(0.05f);
    }
    // Builds a root with Body and Face below it and returns the root's animator, already in its
    // first state. A second call makes another hopper and points body and face at the newest one.
    Animator& Hopper() {
        engine.BeginBuild();
        auto& root = engine.CreateObject("Hopper");
        auto& body = engine.CreateObject("Body", &root.transform());
        face = &engine.CreateObject("Face", &body.transform()).AddComponent<platform::SpriteRenderer>();
        this->body = &body;
        auto& animator = root.AddComponent<Animator>();
        // The controller is named before EndBuild. Tests that add an animator outside such a build
        // set the name and then call Awake themselves.
        animator.controller = "hopper";
        engine.EndBuild();
        return animator;
    }

    testing_support::LogRecorder log;
    testing_support::TempDir data;
    platform::Engine engine;
    platform::SceneObject* body = nullptr;
    platform::SpriteRenderer* face = nullptr;
};

TEST_F(AnimatorTest, LoopingStateAnimatesANamedChild) {
    Animator& a = Hopper();
    EXPECT_EQ(a.currentStateName(), "Idle");
    Frames(5);  // 0.25 s
    EXPECT_NEAR(body->transform().localRotation(), 5, 1e-3f);
    Frames(20);  // 1.25 s: wrapped
    // The same angle as at 0.25 s shows that the extra second was a whole number of loops.
    EXPECT_NEAR(body->transform().localRotation(), 5, 1e-3f);
    EXPECT_TRUE(log.Matching("child").empty());
}

TEST_F(AnimatorTest, AHandlerThatStopsAnAnimatorLeavesTheOthersRunningThatFrame) {
    Animator& first = Hopper();
    Animator& second = Hopper();
    Animator& third = Hopper();
    int breaths[3] = {};
    first.RegisterEvent("Breathe", [&] {
        ++breaths[0];
        // The handler switches off its own animator while that frame's animators are still being
        // updated. The second and third must neither be skipped nor run twice because of it.
        first.SetEnabled(false);
    });
    second.RegisterEvent("Breathe", [&] { ++breaths[1]; });
    third.RegisterEvent("Breathe", [&] { ++breaths[2]; });
    Frames(1);
    EXPECT_EQ(breaths[0], 1);
    EXPECT_EQ(breaths[1], 1);
    EXPECT_EQ(breaths[2], 1);
}

TEST_F(AnimatorTest, TriggersSwitchStateAndEventsCallTheirHandlers) {
    Animator& a = Hopper();
    int loads = 0, breaths = 0;
    a.RegisterEvent("LoadCar", [&] { ++loads; });
    a.RegisterEvent("Breathe", [&] { ++breaths; });
    Frames(1);
    EXPECT_EQ(breaths, 1);
    a.SetTrigger("Hop");
    Frames(1);
    EXPECT_EQ(a.currentStateName(), "Hop");
    // The frame that entered the state counts too: five frames of 0.05 s make the 0.25 s.
    Frames(4);  // 0.25 s into the hop
    EXPECT_EQ(loads, 1);
    EXPECT_NEAR(a.transform().localPosition().y, 2, 1e-3f);
    Frames(6);  // past the end: back to idle by the end transition
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(face->color, (platform::Color{1, 0, 0, 0.5f}));
    // This test registers no handler for the event "Missing"; raising it costs one log line and
    // the animation carries on.
    EXPECT_EQ(log.Matching("no handler for event \"Missing\"").size(), 1u);
}

TEST_F(AnimatorTest, AnEventHandsItsArgumentToAHandlerThatTakesOne) {
    Animator& a = Hopper();
    std::vector<std::string> loaded;
    // Starting from a value other than the empty string proves that the handler ran and was given
    // an empty argument.
    std::string breathArgument = "unset";
    a.RegisterEvent("LoadCar", [&](std::string_view car) { loaded.emplace_back(car); });
    a.RegisterEvent("Breathe", [&](std::string_view argument) { breathArgument = argument; });
    Frames(1);
    EXPECT_EQ(breathArgument, "");
    a.SetTrigger("Hop");
    Frames(6);
    EXPECT_EQ(loaded, std::vector<std::string>{"Tractor"});
}

TEST_F(AnimatorTest, BoolsTakeAnyStateTransitionsWithoutRestartingThem) {
    Animator& a = Hopper();
    a.SetBool("Driving", true);
    Frames(1);
    EXPECT_EQ(a.currentStateName(), "Drive");
    Frames(5);  // the state plays at double speed: 0.6 s of the clip... minus the entry frame
    // A transition that fired again each frame while the bool stays true would keep the time near
    // zero, so a time past 0.5 shows that the state was entered once.
    EXPECT_GT(a.stateTime(), 0.5f);
    a.SetBool("Driving", false);
    Frames(1);
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayCurrentFromStartRewinds) {
    Animator& a = Hopper();
    Frames(6);
    EXPECT_GT(a.stateTime(), 0.2f);
    a.PlayCurrentFromStart();
    // The time is read before another frame runs, so the rewind must take effect at once and not
    // on the next update.
    EXPECT_EQ(a.stateTime(), 0);
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, UnknownNamesLogOnceAndChangeNothing) {
    Animator& a = Hopper();
    Frames(1);
    a.SetTrigger("Fly");
    a.SetTrigger("Fly");
    a.Play("Nowhere");
    a.SetBool("Flying", true);
    Frames(1);
    EXPECT_EQ(a.currentStateName(), "Idle");
    // The closing quote in the pattern keeps the message about "Flying" out of this count. One
    // match for two SetTrigger calls shows that the repeat is not logged.
    EXPECT_EQ(log.Matching("Fly\"").size(), 1u);
    EXPECT_EQ(log.Matching("Nowhere").size(), 1u);
    EXPECT_EQ(log.Matching("Flying").size(), 1u);
}

TEST_F(AnimatorTest, BadOrMissingFilesLogOneLineNamingTheFile) {
    for (const char* name : {"broken", "absent"}) {
        // Cleared for each name, so that the single line expected below belongs to this file
        // alone.
        log.Clear();
        auto& animator = engine.CreateObject(name).AddComponent<Animator>();
        animator.controller = name;
        animator.Awake();
        // The frame after Awake would bring out an error that is logged again on each update.
        Frames(1);
        EXPECT_FALSE(animator.hasController());
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_NE(log.lines()[0].find(std::string(name) + ".json"), std::string::npos) << log.lines()[0];
    }
}

// At time scale 0 (a pause menu) only controllers that ask for unscaled time still play.
TEST_F(AnimatorTest, UnscaledControllersPlayWhileTimeIsStopped) {
    Animator& paused = Hopper();
    auto& spinner = engine.CreateObject("Spinner").AddComponent<Animator>();
    spinner.controller = "menu_spin";
    spinner.Awake();
    engine.time().SetTimeScale(0);
    Frames(5);  // 0.25 s of unscaled time
    // A quarter of a second gives 90 degrees, which is 360 degrees a second. The two later frames
    // add 0.1 s and so 36 degrees, making 126 even at half scale.
    EXPECT_NEAR(spinner.transform().localRotation(), 90, 1e-3f);
    EXPECT_EQ(paused.stateTime(), 0);
    engine.time().SetTimeScale(0.5f);
    Frames(2);
    EXPECT_NEAR(spinner.transform().localRotation(), 126, 1e-3f) << "unscaled time ignores the scale";
    // Two frames of 0.05 s at scale 0.5 advance the ordinary animator by 0.05 s, counted from the
    // 0 it held while time stood still.
    EXPECT_NEAR(paused.stateTime(), 0.05f, 1e-4f);
}

}  // namespace
