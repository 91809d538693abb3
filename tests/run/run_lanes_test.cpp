// Lane changes as a player makes them: swipes measured against the threshold, the first swipe that
// starts the run, touches that begin on a button, the arrow keys, the road's edges, and an obstacle met
// halfway between two lanes.
#include <gtest/gtest.h>

#include "minigames/race/camera/race_camera_controller.h"
#include "platform/ui/selectable.h"
#include "run_fixture.h"

namespace {

using run_testing::RunCarController;
using run_testing::RunGameplayController;
using run_testing::RunTest;

// The run is opened but not started: the car waits in the bottom lane until a test swipes up.
class RunLanesTest : public RunTest {
  protected:
    void SetUp() override { Open(); }
    std::size_t Refusals() { return Plays("race_lane_blocked"); }
    // StartRun already causes one lane change, so tests that call it count from 1, not from 0.
    std::size_t LaneSwishes() { return Plays("race_lane_change"); }
    // Lanes are numbered from the top, 0 to 2, so the top one allows no move up and the bottom one
    // none down. Call this after SettleLane: during a change `isMoving` is still set and the car
    // lies between two lanes.
    void ExpectInLane(int lane) {
        EXPECT_EQ(run().currentLane, lane);
        EXPECT_NEAR(carAt().y, LaneY(lane), RunGameplayController::kLaneArrival);
        EXPECT_EQ(run().canMoveUp, lane > 0);
        EXPECT_EQ(run().canMoveDown, lane < 2);
        EXPECT_FALSE(run().isMoving);
    }
};

TEST_F(RunLanesTest, AFirstSwipeDownDoesNothingAndTheFirstSwipeUpStartsTheRunIntoTheMiddleLane) {
    test.StepSeconds(1);
    ASSERT_TRUE(run().theHand->activeSelf()) << "the hint shows before the start";
    // The car stands in the bottom lane, so a swipe down is refused with a sound and leaves clock,
    // car and start untouched.
    Swipe(-100);
    SettleLane();
    ExpectInLane(2);
    EXPECT_FALSE(run().gameStarted);
    EXPECT_EQ(run().timer, 0);
    EXPECT_EQ(Refusals(), 1u);
    EXPECT_NEAR(SpeedOver(0.5), 0, 1e-4f);

    Swipe(100);
    EXPECT_TRUE(run().gameStarted);
    EXPECT_FALSE(run().theHand->activeSelf());
    EXPECT_TRUE(run().cameraController->following);
    SettleLane();
    ExpectInLane(1);
    // Settling takes 0.4 s, so a clock above 0.3 shows that it began with the swipe and not with
    // the arrival in the lane.
    EXPECT_GT(run().timer, 0.3f);
    EXPECT_GT(SpeedOver(0.5), 1);
    EXPECT_EQ(LaneSwishes(), 1u);
}

struct SwipeCase {
    float pixels;  // up when positive
    int steps;     // moves it is made of
    int laneAfter;
};

class RunSwipeTest : public RunLanesTest, public ::testing::WithParamInterface<SwipeCase> {};

// The distance must exceed twenty pixels: 20 leaves the car in lane 1, while 21 takes it to lane
// 0.
TEST_P(RunSwipeTest, AVerticalSwipeOverTwentyPixelsMovesOneLane) {
    StartRun();
    const SwipeCase swipe = GetParam();
    Swipe(swipe.pixels, swipe.steps);
    SettleLane();
    ExpectInLane(swipe.laneAfter);
    // One swish belongs to StartRun; a second is due only if the tested swipe moved the car.
    EXPECT_EQ(LaneSwishes(), swipe.laneAfter == 1 ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Distances, RunSwipeTest,
                         ::testing::Values(SwipeCase{20, 1, 1}, SwipeCase{-20, 1, 1}, SwipeCase{21, 1, 0},
                                           SwipeCase{-21, 1, 2},
                                           // A long swipe made of many moves still changes one lane.
                                           SwipeCase{500, 25, 0}, SwipeCase{-500, 25, 2}));

TEST_F(RunLanesTest, SidewaysMovementPlaysNoPartInASwipe) {
    StartRun();
    input().InjectTouch(0, platform::TouchPhase::Began, kRoadPoint);
    test.StepFrames(1);
    // The finger travels over 400 pixels in all but only 15 of them upwards, which is below the
    // threshold, so a measure of the whole distance would wrongly change lanes.
    input().InjectTouch(0, platform::TouchPhase::Moved, {kRoadPoint.x + 400, kRoadPoint.y - 15});
    test.StepFrames(1);
    input().InjectTouch(0, platform::TouchPhase::Ended, {kRoadPoint.x + 400, kRoadPoint.y - 15});
    SettleLane();
    ExpectInLane(1);
}

TEST_F(RunLanesTest, ATouchBeginningOnAButtonSetsNoSwipeStartEvenAfterATapOnTheRoad) {
    StartRun();
    const platform::Vector3 before = run().swipeStartPosition;
    // A tap on the road leaves a start behind; a drag from the back button must not use it.
    input().InjectTouch(0, platform::TouchPhase::Began, {300, 600});
    test.StepFrames(1);
    input().InjectTouch(0, platform::TouchPhase::Ended, {300, 600});
    test.StepFrames(1);
    // The start position outlives the tap, which is what makes the drag below a real test: an old
    // start is there to be misused.
    const platform::Vector3 afterTap = run().swipeStartPosition;
    EXPECT_NE(afterTap, before);

    // 200 pixels is ten times the threshold, so only the place where the touch began can keep the
    // car in its lane.
    Swipe(200, 4, ScreenPointOf(run().backButton->gameObject()));
    SettleLane();
    ExpectInLane(1);
    EXPECT_EQ(run().swipeStartPosition, afterTap);
    EXPECT_EQ(engine().sceneName(), "RunScene") << "dragged off the button: no click";
}

TEST_F(RunLanesTest, TheArrowKeysChangeLanesAsSwipesDo) {
    // The car is already in the bottom lane, so this key has nowhere to take it; the keys after it
    // lead through lanes 1, 0 and back to 1.
    PressKey(SDLK_DOWN);
    SettleLane();
    EXPECT_FALSE(run().gameStarted) << "down never starts the run";
    PressKey(SDLK_UP);
    EXPECT_TRUE(run().gameStarted);
    SettleLane();
    ExpectInLane(1);
    PressKey(SDLK_UP);
    SettleLane();
    ExpectInLane(0);
    PressKey(SDLK_DOWN);
    SettleLane();
    ExpectInLane(1);
}

// As in a window: the mouse dragged with its left button, and the arrow keys, arriving as SDL events.
TEST_F(RunLanesTest, AMouseDragAndTheArrowKeysFromTheWindowChangeLanes) {
    // SDL's event queue must be running before events can be pushed; no window is needed for that.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // SDL copies the event into its queue, so the same structure can be changed and pushed again
    // for the release.
    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.x = static_cast<int>(kRoadPoint.x);
    button.button.y = static_cast<int>(kRoadPoint.y);
    push(button);
    test.StepFrames(1);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = button.button.x;
    // Screen y grows downwards, so 80 less is an upward drag, from 430 to 350, well over the
    // threshold.
    motion.motion.y = button.button.y - 80;
    push(motion);
    test.StepFrames(1);
    button.type = SDL_MOUSEBUTTONUP;
    button.button.y = motion.motion.y;
    push(button);
    SettleLane();
    EXPECT_TRUE(run().gameStarted);
    ExpectInLane(1);

    SDL_Event key{};
    key.key.keysym.sym = SDLK_UP;
    // Press and release each get a frame of their own, so the input sees them one after the other.
    for (const SDL_EventType type : {SDL_KEYDOWN, SDL_KEYUP}) {
        key.type = type;
        push(key);
        test.StepFrames(1);
    }
    SettleLane();
    ExpectInLane(0);
    // This balances the SDL_InitSubSystem call above, so the event system does not stay on for
    // later tests.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(RunLanesTest, TheRoadsEdgesRefuseTheSwipeThatWouldLeaveIt) {
    StartRun();
    const struct {
        float pixels;
        int laneAfter;
        bool refused;
    } steps[] = {{100, 0, false}, {100, 0, true}, {-100, 1, false}, {-100, 2, false}, {-100, 2, true}};
    for (const auto& step : steps) {
        // Counting before each swipe ties a refusal to its own step, as the sound's total keeps
        // growing.
        const std::size_t refusals = Refusals();
        Swipe(step.pixels);
        SettleLane();
        SCOPED_TRACE(step.laneAfter);
        ExpectInLane(step.laneAfter);
        EXPECT_EQ(Refusals() - refusals, step.refused ? 1u : 0u);
    }
}

TEST_F(RunLanesTest, SwipesDuringALaneChangeAreIgnored) {
    StartRun();
    Swipe(100);
    // The first swipe takes three frames, far less than the 0.25 s of a lane change, so this one
    // falls inside it.
    Swipe(-100);  // while the car is still on its way up
    SettleLane();
    ExpectInLane(0);
    // StartRun and the first swipe account for both swishes. The second swipe is dropped silently,
    // without the refusal sound that the road's edges give.
    EXPECT_EQ(LaneSwishes(), 2u);
    EXPECT_EQ(Refusals(), 0u);
}

TEST_F(RunLanesTest, AKnockedOutCarChangesNoLanes) {
    StartRun();
    // With the scattered objects gone, the obstacle placed next is the only thing the car can
    // meet.
    ClearRoad();
    Place("obs1", carAt().x + 2, 1);
    // The loop stops at the moment of the hit, so the swipe below comes while the car is still
    // knocked out; after 30 frames without a hit the test fails.
    for (int frame = 0; frame < 30 && !car().disabled; ++frame) test.StepFrames(1);
    ASSERT_TRUE(car().disabled);
    Swipe(100);
    SettleLane();
    EXPECT_EQ(run().currentLane, 1);
    EXPECT_EQ(Refusals(), 1u);
}

TEST_F(RunLanesTest, AnObstacleInTheLaneBeingLeftKnocksTheCarBackIntoThatLane) {
    StartRun();
    ClearRoad();
    // Just ahead in the middle lane, as the swipe up begins: the car still overlaps it on its way.
    Place("obs2", carAt().x + 2.2f, 1);
    Swipe(100);
    for (int frame = 0; frame < 30 && !car().disabled; ++frame) test.StepFrames(1);
    ASSERT_TRUE(car().disabled) << "the car met the obstacle halfway";
    // This is long enough for the car to recover and return to lane 1, the one it was leaving,
    // with its permissions to move up and down restored.
    test.StepSeconds(5);
    ExpectInLane(1);
    EXPECT_FALSE(car().disabled);
    // A further swipe proves that the interrupted change left nothing behind that blocks the next
    // one.
    Swipe(100);
    SettleLane();
    ExpectInLane(0);
}

}  // namespace
