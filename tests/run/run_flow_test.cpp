// The run from the outside: reached from the minigames page, dressed with the chosen car, the hint,
// and a whole run played by the autopilot through real swipes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/game/autopilots.h"
#include "minigames/race/cars/race_car.h"
#include "minigames/run/game/run_autopilot.h"
#include "platform/ui/selectable.h"
#include "run_fixture.h"

namespace {

using run_testing::RunCarController;
using run_testing::RunGameplayController;
using run_testing::RunTest;

// No scene is opened in advance, because some tests must store settings or add the autopilots
// before the run loads.
class RunFlowTest : public RunTest {};

TEST_F(RunFlowTest, TheMinigamesPagesRunButtonLeadsToTheRun) {
    ASSERT_TRUE(engine().LoadSceneNow("MinigamesPage"));
    test.StepFrames(1);
    platform::SceneObject* button = engine().Find("Run");
    ASSERT_NE(button, nullptr);
    // The tap goes through the screen position of the button, so the test also fails if something
    // covers it or it lies off the screen.
    Tap(*button);
    EXPECT_EQ(engine().sceneName(), "RunScene");
    EXPECT_NE(engine().FindObjectOfType<RunGameplayController>(), nullptr);
}

// Car numbers count from 1, while the panel's list of cars counts from 0, hence the `shown - 1` in
// the test below.
struct CarChoice {
    int stored;  // 0: nothing stored
    int shown;
};

class RunCarChoiceTest : public RunTest, public ::testing::WithParamInterface<CarChoice> {};

TEST_P(RunCarChoiceTest, TheStoredCarDrivesAndShowsOnThePanelAnyOtherNumberDrivesCarOne) {
    const CarChoice choice = GetParam();
    // The choice must be stored before Open, since the car's model is already in place after the
    // first frame. For 0 the key stays unset, which tests the default.
    if (choice.stored != 0) settings().SetInt(core::keys::SelectedCar, choice.stored);
    Open();
    const platform::Transform& holder = car().transform();
    ASSERT_GT(holder.childCount(), 0);
    // The model is expected as the holder's first child; the assertion above keeps this access
    // within range.
    const platform::SceneObject& model = holder.GetChild(0)->gameObject();
    EXPECT_EQ(model.name(), "RaceCar" + std::to_string(choice.shown));
    EXPECT_NE(model.GetComponent<minigames::race::RaceCar>(), nullptr);
    EXPECT_EQ(car().isBigDog, model.GetComponent<minigames::race::RaceCar>()->isBigDog);

    // The swipe alone starts the run; the lane change need not settle, as the finish is called
    // directly.
    Swipe(100);
    run().timer = 80;  // no fireworks: the panel comes a second after the finish
    run().FinishLineCrossed();
    test.StepSeconds(1.2);
    for (std::size_t i = 0; i < run().carsEndPanel.size(); ++i) {
        EXPECT_EQ(run().carsEndPanel[i]->activeSelf(), static_cast<int>(i) == choice.shown - 1) << i;
    }
}

// 10 still drives its own car, while 11 and the negative number fall back to car 1, as does a
// missing setting.
INSTANTIATE_TEST_SUITE_P(Stored, RunCarChoiceTest,
                         ::testing::Values(CarChoice{0, 1}, CarChoice{4, 4}, CarChoice{10, 10},
                                           CarChoice{11, 1}, CarChoice{-3, 1}));

TEST_F(RunFlowTest, TheHintAppearsHalfASecondInUnlessTheRunHasAlreadyStarted) {
    Open();
    EXPECT_EQ(Plays("race_get_ready"), 1u);
    // The two waits end just before and just after the half second, at about 0.4 and 0.6 s.
    test.StepSeconds(0.4);
    EXPECT_FALSE(run().theHand->activeSelf());
    test.StepSeconds(0.2);
    EXPECT_TRUE(run().theHand->activeSelf());

    // A second load gives a fresh run, whose hint is still to come. The swipe gets in first, and
    // the full second then passes the moment at which the hint would have appeared.
    Open();
    Swipe(100);  // a quick child
    test.StepSeconds(1);
    EXPECT_TRUE(run().gameStarted);
    EXPECT_FALSE(run().theHand->activeSelf());
}

TEST_F(RunFlowTest, TheAutopilotSwipesThroughAWholeRunToTheCompletedPanel) {
    // The autopilots join the engine before the scene opens, so they are there from the run's
    // first frame.
    app::AddAutopilots(engine());
    settings().SetInt(core::keys::CoinCount, 7);
    Open();
    const auto& records = engine().Get<minigames::run::RunAutopilots>().records();
    // The limit of 10,800 frames makes a stuck autopilot fail the assertion below instead of
    // looping forever.
    for (int frame = 0; frame < 180 * 60 && !(records.size() == 1 && records[0].completedPanelShown);
         ++frame) {
        test.StepFrames(1);
    }
    ASSERT_EQ(records.size(), 1u);
    const minigames::run::RunAutopilotRecord& record = records[0];
    ASSERT_TRUE(record.completedPanelShown) << record.Summary();
    EXPECT_GE(record.stars, 1);
    // These are the amounts of the rating by time. At least one star has just been checked, so the
    // last branch can only mean one star.
    const int expected = record.stars == 3 ? 90 : record.stars == 2 ? 50 : 20;
    EXPECT_EQ(record.coins, expected);
    // Starting from 7 shows that the award is added to the store, for example 7 + 50 = 57 for two
    // stars.
    EXPECT_EQ(CoinCount(), 7 + expected);
    EXPECT_EQ(record.stars, run().rating.stars);
    EXPECT_FLOAT_EQ(record.seconds, run().timer);
    char expectedLine[128];
    // The line is built from the record's own values, so the check covers the wording and the
    // single decimal of the time.
    std::snprintf(expectedLine, sizeof expectedLine,
                  "autopilot: RunScene finished in %.1f s with %d stars and %d coins", record.seconds,
                  record.stars, expected);
    EXPECT_EQ(record.Summary(), expectedLine);
}

}  // namespace
