/*
 * Drives the routines of one component through an engine stepped by hand, and checks when each
 * kind of wait lets go: scaled seconds, the next frame, a condition or another routine. The
 * routines only raise counters or append to a list, so a test starts them, steps a known amount of
 * time and reads the result. Other cases check that a routine stopped, deactivated or destroyed
 * stays ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "test_engine.h"

using platform::NextFrame;
using platform::Routine;
using platform::RoutineHandle;
using platform::Seconds;
using platform::Until;

namespace {

// Counts how far its routines got.
class Stepper : public platform::Component {
public:
    int secondsDone = 0;
    int framesDone = 0;
    std::vector<std::string> order;

    Routine WaitSeconds(double s) {
        co_await Seconds(s);
        ++secondsDone;
    }
    Routine CountFrames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            ++framesDone;
        }
    }
    Routine Child() {
        order.push_back("child starts");
        co_await Seconds(0.1);
        order.push_back("child ends");
    }
    Routine Parent() {
        order.push_back("parent starts");
        co_await Child();
        order.push_back("parent resumes");
    }
    // Takes the handle of a routine that was started on its own, whereas Parent awaits a child it
    // creates itself.
    Routine WaitFor(RoutineHandle other) {
        co_await other;
        order.push_back("waited");
    }
};

class RoutinesTest : public testing::Test {
protected:
    testing_support::TestEngine test;
    // Must stay below test: members are initialised in the order they are declared, and this one
    // needs the engine.
    Stepper& stepper = test->CreateObject("S").AddComponent<Stepper>();
};

TEST_F(RoutinesTest, SecondsWaitFollowsScaledTime) {
    stepper.StartRoutine(stepper.WaitSeconds(0.5));
    // The half second ends on frame 30, so a frame lasts a sixtieth of a second; 29 frames reach
    // only about 0.483.
    test.StepFrames(29);
    EXPECT_EQ(stepper.secondsDone, 0);
    test.StepFrames(1);
    EXPECT_EQ(stepper.secondsDone, 1);
}

TEST_F(RoutinesTest, TimeScaleZeroHaltsSecondsButNotFrames) {
    stepper.StartRoutine(stepper.WaitSeconds(0.1));
    stepper.StartRoutine(stepper.CountFrames(5));
    test->time().SetTimeScale(0);
    // At normal scale these frames would last ten times the 0.1 second wait.
    test.StepFrames(60);
    EXPECT_EQ(stepper.secondsDone, 0);
    EXPECT_EQ(stepper.framesDone, 5);
    test->time().SetTimeScale(1);
    test.StepSeconds(0.1);
    EXPECT_EQ(stepper.secondsDone, 1);
}

TEST_F(RoutinesTest, FrameWaitResumesInTheNextFrame) {
    stepper.StartRoutine(stepper.CountFrames(3));
    EXPECT_EQ(stepper.framesDone, 0);
    test.StepFrames(1);
    EXPECT_EQ(stepper.framesDone, 1);
    test.StepFrames(5);
    EXPECT_EQ(stepper.framesDone, 3);
}

TEST_F(RoutinesTest, StoppedByHandleNeverResumes) {
    RoutineHandle handle = stepper.StartRoutine(stepper.WaitSeconds(0.1));
    EXPECT_TRUE(test->routines().IsRunning(handle));
    stepper.StopRoutine(handle);
    test.StepSeconds(1);
    EXPECT_EQ(stepper.secondsDone, 0);
}

TEST_F(RoutinesTest, RoutineWaitsForAnother) {
    stepper.StartRoutine(stepper.Parent());
    // Starting a routine runs it at once up to its first real wait, through the child it awaits,
    // so both entries exist before a frame is stepped.
    EXPECT_THAT(stepper.order, testing::ElementsAre("parent starts", "child starts"));
    test.StepSeconds(0.2);
    EXPECT_THAT(stepper.order, testing::ElementsAre("parent starts", "child starts", "child ends", "parent resumes"));

    RoutineHandle slow = stepper.StartRoutine(stepper.WaitSeconds(0.3));
    stepper.StartRoutine(stepper.WaitFor(slow));
    // 0.25 falls short of the 0.3 second wait, so the list keeps its four earlier entries; the
    // next 0.1 passes it.
    test.StepSeconds(0.25);
    EXPECT_EQ(stepper.order.size(), 4u);
    test.StepSeconds(0.1);
    EXPECT_EQ(stepper.order.back(), "waited");
}

TEST_F(RoutinesTest, RoutinesEndWithDeactivationAndDestruction) {
    stepper.StartRoutine(stepper.CountFrames(100));
    test.StepFrames(2);
    stepper.gameObject().SetActive(false);
    // Reactivating must not revive the routine, so the count stays at 2 of 100.
    stepper.gameObject().SetActive(true);
    test.StepFrames(5);
    EXPECT_EQ(stepper.framesDone, 2);

    stepper.StartRoutine(stepper.CountFrames(100));
    test->Destroy(stepper.gameObject());
    test.StepFrames(5);
    // Asks the engine for its count, because the stepper goes with its object.
    EXPECT_EQ(test->routines().runningCount(), 0u);
}

TEST_F(RoutinesTest, UntilChecksItsConditionEachFrame) {
    bool open = false;
    int passed = 0;
    struct Gate : platform::Component {
        Routine Wait(bool* open, int* passed) {
            // Captures the pointer and not the flag's value, so the later write to open is seen.
            co_await Until([open] { return *open; });
            ++*passed;
        }
    };
    auto& gate = test->CreateObject("G").AddComponent<Gate>();
    gate.StartRoutine(gate.Wait(&open, &passed));
    test.StepFrames(3);
    EXPECT_EQ(passed, 0);
    open = true;
    test.StepFrames(1);
    EXPECT_EQ(passed, 1);
}

}  // namespace
