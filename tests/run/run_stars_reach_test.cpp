// Stars within a small child's reach, whole runs on the real road: a run with two bumps still earns the
// three stars and 90 coins, and a child who does nothing but the first swipe earns at least two.
#include <gtest/gtest.h>

#include "run_fixture.h"

namespace {

using run_testing::RunTest;

class RunStarsReachTest : public RunTest {
  protected:
    static constexpr int kCoinsBefore = 10;
    static constexpr int kMiddle = 1;
    static constexpr double kLongestRun = 120;

    void SetUp() override { settings().SetInt(core::keys::CoinCount, kCoinsBefore); }
    bool DriveToTheFinish() {
        return test.StepUntil([&] { return run().gameFinished; }, kLongestRun);
    }
    std::size_t Bumps() {
        return Plays("race_obstacle_1") + Plays("race_obstacle_2") + Plays("race_obstacle_3");
    }
};

TEST_F(RunStarsReachTest, TwoBumpsStillEarnTheThreeStarsAndNinetyCoins) {
    Open();
    StartRun();
    ClearRoad();
    Place("obs1", 150, kMiddle);
    Place("obs3", 350, kMiddle);
    ASSERT_TRUE(DriveToTheFinish());
    EXPECT_EQ(Bumps(), 2u);
    EXPECT_EQ(run().rating.stars, 3) << run().timer << " s";
    EXPECT_EQ(CoinCount(), kCoinsBefore + 90);
}

class RunSingleSwipeTest : public RunStarsReachTest, public ::testing::WithParamInterface<int> {};

// On the road each seed lays out, the car stays in the middle lane and meets every obstacle there.
TEST_P(RunSingleSwipeTest, OnlyTheFirstSwipeStillEarnsTwoStars) {
    engine().random().Seed(static_cast<std::uint64_t>(GetParam()));
    Open();
    StartRun();
    ASSERT_TRUE(DriveToTheFinish());
    EXPECT_GT(Bumps(), 0u) << "the road had obstacles in the middle lane";
    EXPECT_GE(run().rating.stars, 2) << run().timer << " s";
    EXPECT_GE(CoinCount(), kCoinsBefore + 50);
}

// The slowest of the first forty roads for a single swipe (83 s), a middling one and a quick one.
INSTANTIATE_TEST_SUITE_P(Roads, RunSingleSwipeTest, ::testing::Values(9, 1, 40));

}  // namespace
