// The end of a run: the clock, the rating by time with its stars, coins (banked at the finish line)
// and fireworks, the completed panel's timeline and buttons, and leaving early.
#include <gtest/gtest.h>

#include <string>

#include "minigames/race/camera/race_camera_controller.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/services/analytics.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "run_fixture.h"

namespace {

using run_testing::RunCarController;
using run_testing::RunGameplayController;
using run_testing::RunTest;

// Adding the 90, 50 or 20 coins of a rating gives 185, 145 or 115, so the total always grows from
// two digits to three.
constexpr int kCoinsBefore = 95;

class RunFinishTest : public RunTest {
  protected:
    // The coins are stored before the scene opens, so whatever the run reads on loading already
    // finds them. StartRun comes last because its swipe needs the opened scene.
    void SetUp() override {
        settings().SetInt(core::keys::CoinCount, kCoinsBefore);
        Open();
        StartRun();
    }
    // Tests the whole chain of parents, so a button that is itself active inside a hidden panel
    // counts as not shown.
    bool Shown(const platform::Handle<platform::Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    }
    // Takes a star index from 0 to 2; the star's object must carry an Animator, as the result is
    // used unchecked.
    std::string StarState(int star) {
        const auto* animator =
            run().starsEndPanel[static_cast<std::size_t>(star)]->GetComponent<platform::Animator>();
        return std::string(animator->currentStateName());
    }
    // Ends the run as if the clock read `seconds` at the finish line.
    void FinishAt(float seconds) {
        // The time has to be in place before the crossing, which banks the coins that this time
        // earns.
        run().timer = seconds;
        run().FinishLineCrossed();
    }
};

struct ClockCase {
    float seconds;
    const char* shown;
};

class RunClockTest : public RunFinishTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(RunClockTest, TheClockShowsWholeMinutesAndTwoDigitSeconds) {
    const ClockCase clock = GetParam();
    // Set one frame short, because the step below adds that frame and redraws the text: 59.99 is
    // reached from just under it and must read 0 : 59, cut down and not rounded up.
    run().timer = clock.seconds - testing_support::TestEngine::kFrameSeconds;
    test.StepFrames(1);
    EXPECT_EQ(run().timerText->text, clock.shown) << clock.seconds;
}

INSTANTIATE_TEST_SUITE_P(Times, RunClockTest,
                         ::testing::Values(ClockCase{9.5f, "0 : 09"}, ClockCase{59.99f, "0 : 59"},
                                           ClockCase{60.01f, "1 : 00"}, ClockCase{65.3f, "1 : 05"},
                                           ClockCase{125, "2 : 05"}, ClockCase{600.5f, "10 : 00"}));

TEST_F(RunFinishTest, TheClockCountsTheRunsOwnTimeAndStopsAtTheFinish) {
    // StartRun has already used 0.4 s and a few frames, so the clock stands near 9.6 s here, still
    // short of 10.
    test.StepSeconds(9.2);
    EXPECT_EQ(run().timerText->text, "0 : 09");
    run().FinishLineCrossed();
    const float stopped = run().timer;
    test.StepSeconds(3);
    EXPECT_EQ(run().timer, stopped);
    EXPECT_FALSE(run().cameraController->following);
}

struct RatingCase {
    float seconds;
    int stars;
    int coins;
    const char* caption;
    const char* time;
    // Five for each star in these cases, not one per coin: 90 coins travel in 15 flights.
    int flights;
    bool fireworks;
    // Only the three-star case has fireworks, and its panel waits for them: 6.4 s against 1 s.
    double panelAt;    // seconds after the finish
    double buttonsAt;  // likewise
};

class RunRatingTest : public RunFinishTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RunRatingTest, TheTimeEarnsItsStarsAndCoinsOnceWithThePanelOnTime) {
    const RatingCase rating = GetParam();
    FinishAt(rating.seconds);
    // Brackets the panel's opening by 0.1 s on either side: for 6.4 it is still hidden at 6.3 and
    // open at 6.5.
    test.StepSeconds(rating.panelAt - 0.1);
    EXPECT_FALSE(run().endPanel->activeSelf());
    test.StepSeconds(0.2);
    ASSERT_TRUE(run().endPanel->activeSelf());
    EXPECT_TRUE(run().carsEndPanel[0]->activeSelf()) << "car 1, the stored default";
    EXPECT_EQ(run().timerTextEndPanel->text, rating.time);
    EXPECT_FALSE(run().coinsText->gameObject().activeSelf());
    EXPECT_EQ(CoinCount(), kCoinsBefore + rating.coins) << "banked at the finish line";
    EXPECT_FALSE(Shown(run().menuButton));

    // Already 0.1 s past the panel's opening, this stops 0.1 s before the buttons: 6.5 + 4.55 =
    // 11.05 for buttons due at 11.15. The next step goes 0.1 s beyond.
    test.StepSeconds(rating.buttonsAt - rating.panelAt - 0.2);
    EXPECT_FALSE(Shown(run().replayButton));
    test.StepSeconds(0.2);
    EXPECT_TRUE(Shown(run().menuButton));
    EXPECT_TRUE(Shown(run().replayButton));

    EXPECT_EQ(CoinCount(), kCoinsBefore + rating.coins);
    EXPECT_EQ(run().rating.stars, rating.stars);
    EXPECT_EQ(run().coinsText->text, rating.caption);
    EXPECT_TRUE(run().coinsText->gameObject().activeSelf());
    for (int star = 0; star < 3; ++star)
        EXPECT_EQ(StarState(star), star < rating.stars ? "Shown" : "Hidden") << star;
    // The sum counts one sound per star earned without telling which of the three clips played.
    EXPECT_EQ(Plays("race_star_1") + Plays("race_star_2") + Plays("race_star_3"),
              static_cast<std::size_t>(rating.stars));
    EXPECT_EQ(Plays("firework"), rating.fireworks ? 5u : 0u);
    // Each flight chimes as it leaves and again as its coin sets off.
    EXPECT_EQ(Plays("coin"), static_cast<std::size_t>(2 * rating.flights));
    // The total's text is found as the first child of uiCoins, so reordering those children breaks
    // this lookup.
    const auto* total = run().uiCoins->transform().GetChild(0)->gameObject().GetComponent<platform::Text>();
    EXPECT_EQ(total->text, std::to_string(kCoinsBefore + rating.coins));

    // Long enough for a late second payment to show: 95 + 90 would turn from 185 into 275.
    test.StepSeconds(5);
    EXPECT_EQ(CoinCount(), kCoinsBefore + rating.coins) << "stored once";
}

// Each pair lies 0.01 s apart across a star limit while the panel shows the same time for both, so
// the rating must use the exact seconds and not the displayed ones.
INSTANTIATE_TEST_SUITE_P(Times, RunRatingTest,
                         ::testing::Values(RatingCase{70.98f, 3, 90, " X 90", "1 : 10", 15, true, 6.4, 11.15},
                                           RatingCase{70.99f, 2, 50, " X 50", "1 : 10", 10, false, 1, 4.5},
                                           RatingCase{90.98f, 2, 50, " X 50", "1 : 30", 10, false, 1, 4.5},
                                           RatingCase{90.99f, 1, 20, " X 20", "1 : 30", 5, false, 1, 3.25}));

TEST_F(RunFinishTest, TheMenuAndReplayButtonsLeadOnWithTheButtonSound) {
    // 80 s earns two stars, whose buttons appear 4.5 s after the finish, so the 5 s below leaves
    // them ready to tap.
    FinishAt(80);
    test.StepSeconds(5);
    const std::size_t pops = Plays("button_pop");
    auto& analytics = engine().Get<platform::Analytics>();
    // Drops the events sent so far, so that the tap's own is the only one in the list.
    analytics.ClearSent();
    Tap(run().replayButton->gameObject());
    ASSERT_EQ(analytics.sent().size(), 1u);
    EXPECT_EQ(analytics.sent()[0],
              (platform::AnalyticsEvent{"SelectContent", "completed_panel_running_button_clicked",
                                        "replay_button"}));
    EXPECT_EQ(Plays("button_pop"), pops + 1);
    EXPECT_EQ(engine().sceneName(), "RunScene");
    EXPECT_FALSE(run().gameFinished) << "a fresh run";

    // Replay loaded the scene anew, so the new run needs its own first swipe; run() looks the
    // controller up on each call and finds the new one.
    StartRun();
    FinishAt(80);
    test.StepSeconds(5);
    Tap(run().menuButton->gameObject());
    EXPECT_EQ(engine().sceneName(), "MinigamesPage");
}

TEST_F(RunFinishTest, TheBackKeyLeavesForTheMinigamesWithoutASoundKeepingTheBankedReward) {
    const std::size_t pops = Plays("button_pop");
    // Three stars, so the panel is not due until 6.4 s and the key at 4 s arrives before it opens.
    FinishAt(60);
    test.StepSeconds(4);  // the fireworks
    input().InjectKeyDown(SDLK_ESCAPE);
    test.StepFrames(2);
    EXPECT_EQ(engine().sceneName(), "MinigamesPage");
    EXPECT_EQ(Plays("button_pop"), pops);
    // Carries the time past 11.15 s, when the buttons would have come, to show that leaving
    // neither loses the reward nor pays it twice.
    test.StepSeconds(12);
    EXPECT_EQ(CoinCount(), kCoinsBefore + 90) << "the three stars of 60 s, banked at the finish";
}

TEST_F(RunFinishTest, TheBackButtonLeavesForTheMinigamesWithTheButtonSound) {
    const std::size_t pops = Plays("button_pop");
    Tap(run().backButton->gameObject());
    EXPECT_EQ(engine().sceneName(), "MinigamesPage");
    EXPECT_EQ(Plays("button_pop"), pops + 1);
    // The run never reached the finish line, so nothing was earned.
    EXPECT_EQ(CoinCount(), kCoinsBefore);
}

}  // namespace
