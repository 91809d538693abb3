// What a race car meets on the road: obstacles and mud, boosted or not, the speed pick-ups, the
// timer that each newer effect restarts, and the finish line.
#include <string>

#include "minigames/race/cars/race_car.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "race_car_fixture.h"

namespace race_testing {
namespace {

using minigames::race::RaceCar;

// One meeting on the road: what the player's car runs into and whether a boost is running when it
// does. The name becomes the test's suffix, so it must be unique.
struct HitCase {
    const char* name;
    bool mud;
    bool boosted;
};

class RaceHitTest : public RaceCarTest, public ::testing::WithParamInterface<HitCase> {
  public:
    // Boosted by a pick-up just ahead; returns once the boost has begun.
    void Boost() {
        PickupAhead(kPlayer, 0.05f);
        // Waits for the speed itself and not for speedUp, because speedUp is set at the touch
        // while the speed of 4 can follow later, as it does when the pick-up is taken in the air.
        ASSERT_TRUE(StepUntil([this] { return Player().currSpeed == 4; }, 1));
    }
};

TEST_P(RaceHitTest, ObstaclesStopMudSlowsAndABoostedCarBreaksThrough) {
    const HitCase c = GetParam();
    StartOnAnEmptyRoad();
    if (c.boosted) Boost();
    RaceCarController& player = Player();
    // Read after Boost(), so it marks the start of the boost in the boosted cases and the moment
    // just before the hit in the other two. The wait further down can then count from it in all
    // four.
    const double boostAt = engine().time().time();
    platform::SceneObject* obstacle = c.mud ? Ahead(kMud, kPlayer, 0.05f) : Ahead(kStoppers, kPlayer, 0.05f);
    ASSERT_NE(obstacle, nullptr);
    // A road object that has switched off its collider has been hit; the extra frame gives the
    // effects time to show before they are checked.
    ASSERT_TRUE(StepUntil([&] { return !obstacle->GetComponent<platform::BoxCollider>()->enabled(); }, 0.5));
    test.StepFrames(1);

    // The road object always goes: it fades away, and a knocked obstacle hides its own picture.
    EXPECT_TRUE(obstacle->GetComponent<platform::Animator>()->IsInState("FadeOut"));
    EXPECT_EQ(obstacle->GetComponent<platform::SpriteRenderer>()->enabled(), c.mud);
    // Boosted mud is the one case without a hit visual; a boosted car that breaks through an
    // obstacle still shows it.
    const bool splash = !(c.mud && c.boosted);
    EXPECT_EQ(ChildShown(*obstacle, 0), splash) << "the player's hit visual";
    EXPECT_FALSE(ChildShown(*obstacle, 1)) << "the computer cars' hit visual";

    // The usual speed is 2: a boost keeps 4 through either hit, mud halves it to 1 and an obstacle
    // brings it to 0.
    const float expected = c.boosted ? 4.0f : c.mud ? 1.0f : 0.0f;
    EXPECT_EQ(player.currSpeed, expected);
    EXPECT_EQ(player.canJump, c.mud || c.boosted) << "only a stopped car cannot jump";
    EXPECT_EQ(player.dizzyEffect->activeSelf(), !c.mud && !c.boosted);
    EXPECT_EQ(player.carAnimator->currentStateName(), c.boosted ? "Driving" : c.mud ? "Slowed" : "Stopped");
    EXPECT_EQ(Plays("race_mud"), c.mud && !c.boosted ? 1u : 0u);
    EXPECT_EQ(Plays("race_stars"), !c.mud && !c.boosted ? 1u : 0u);
    EXPECT_EQ(ObstacleSounds(), !c.mud && !c.boosted ? 1u : 0u);

    // Two seconds after a hit (2.5 after a boost began) the effect ends and the speed ramps back.
    const double since = engine().time().time() - boostAt;
    // Stops 0.1 s before the effect should end, counted from boostAt. If 0.05 s had gone by, an
    // unboosted case would step 2.0 - 0.05 - 0.1 = 1.85 s.
    test.StepSeconds((c.boosted ? 2.5 : 2.0) - since - 0.1);
    EXPECT_EQ(player.currSpeed, expected) << "still under the effect";
    // Ends 0.35 s past the nominal end of the effect, which leaves room for the ramp back to 2.
    test.StepSeconds(0.45);
    // A change of 2 in a fifth of a second is 10 per second, so the tolerance of 10/60, about
    // 0.17, is one sixtieth of a second of ramp.
    EXPECT_NEAR(player.currSpeed, 2, 10.0f / 60);
    EXPECT_TRUE(player.canJump);
    EXPECT_FALSE(player.speedUp);
    EXPECT_FALSE(player.dizzyEffect->activeSelf());
    EXPECT_FALSE(player.speedEffect->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Roads, RaceHitTest,
                         ::testing::Values(HitCase{"Obstacle", false, false}, HitCase{"Mud", true, false},
                                           HitCase{"BoostedObstacle", false, true},
                                           HitCase{"BoostedMud", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceCarTest, AComputerCarsHitShowsItsOwnVisualAndMakesNoSound) {
    StartOnAnEmptyRoad();
    RaceCarController& car = Car(kTop);
    // Sounds are counted for the whole race, so the player's car is held still to keep its own out
    // of the counts.
    Player().moving = false;
    platform::SceneObject* obstacle = Ahead(kStoppers, kTop, 0.05f);
    ASSERT_NE(obstacle, nullptr);
    obstacle->transform().GetChild(2)->gameObject().SetActive(false);  // no jump marker: it runs in
    ASSERT_TRUE(StepUntil([&] { return car.currSpeed == 0; }, 0.5));
    EXPECT_TRUE(ChildShown(*obstacle, 1));
    EXPECT_FALSE(ChildShown(*obstacle, 0));
    EXPECT_EQ(ObstacleSounds() + Plays("race_stars"), 0u);
}

TEST_F(RaceCarTest, ANewerHitRestartsTheTimerOfAnOlderOne) {
    StartOnAnEmptyRoad();
    RaceCarController& player = Player();
    Ahead(kMud, kPlayer, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return player.currSpeed == 1; }, 0.5));
    const double mudAt = engine().time().time();
    // Slowed to 1, the car reaches an obstacle a little over a second later.
    Ahead(kStoppers, kPlayer, 1.1f);
    ASSERT_TRUE(StepUntil([&] { return player.currSpeed == 0; }, 2));
    const double stoppedAt = engine().time().time();
    EXPECT_GT(stoppedAt - mudAt, 1);
    // Were the mud's timer still running, it would end 2.0 s after mudAt and the speed would be
    // climbing by 2.2 s. A speed of 0 here shows that the second hit replaced it.
    test.StepSeconds(mudAt + 2.2 - engine().time().time());
    EXPECT_EQ(player.currSpeed, 0) << "the mud's two seconds no longer count";
    test.StepSeconds(stoppedAt + 1.9 - engine().time().time());
    EXPECT_EQ(player.currSpeed, 0);
    test.StepSeconds(0.4);
    EXPECT_NEAR(player.currSpeed, 2, 10.0f / 60);
}

TEST_F(RaceCarTest, APickupBoostsForTwoAndAHalfSecondsWithItsFacesAndSounds) {
    StartOnAnEmptyRoad();
    RaceCarController& player = Player();
    platform::SceneObject& pickup = PickupAhead(kPlayer, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return player.speedUp; }, 0.5));
    EXPECT_FALSE(pickup.activeSelf()) << "gone for every car";
    EXPECT_EQ(Plays("coin"), 1u);
    test.StepFrames(1);
    const double boostAt = engine().time().time();
    EXPECT_EQ(player.currSpeed, 4);
    EXPECT_TRUE(player.speedEffect->activeSelf());
    EXPECT_EQ(Plays("race_turbo"), 1u);
    // The player's driver barks: car 1's golden retriever with the big dog's voice.
    EXPECT_EQ(Plays("voice_dog_big_1") + Plays("voice_dog_big_2") + Plays("voice_dog_big_3"), 1u);
    EXPECT_EQ(Face(player), player.carSprites[RaceCar::kFaceBoost]);
    test.StepSeconds(1.05);
    EXPECT_EQ(Face(player), player.carSprites[RaceCar::kFaceBoostSecond]);
    // About 2.1 s into the boost the driver's face is back to normal, while the boost itself runs
    // on to 2.5 s.
    test.StepSeconds(1);
    EXPECT_EQ(Face(player), player.carSprites[RaceCar::kFaceNormal]);
    test.StepSeconds(boostAt + 2.45 - engine().time().time());
    EXPECT_TRUE(player.speedUp);
    EXPECT_EQ(player.currSpeed, 4);
    test.StepSeconds(0.35);
    EXPECT_FALSE(player.speedUp);
    EXPECT_FALSE(player.speedEffect->activeSelf());
    EXPECT_NEAR(player.currSpeed, 2, 10.0f / 60) << "ramped down in a fifth of a second";
}

TEST_F(RaceCarTest, APickupTouchedInTheAirBoostsOnLanding) {
    StartOnAnEmptyRoad();
    RaceCarController& player = Player();
    Tap();
    test.StepSeconds(0.2);
    PickupAhead(kPlayer, 0.02f);
    ASSERT_TRUE(StepUntil([&] { return player.speedUp; }, 0.5));
    EXPECT_FALSE(player.canJump) << "still in the air";
    EXPECT_EQ(player.currSpeed, 2) << "the boost waits for the landing";
    EXPECT_EQ(Plays("race_turbo"), 0u);
    ASSERT_TRUE(StepUntil([&] { return player.canJump; }, 1));
    // canJump returns on landing, and the boost gets one more frame to begin.
    test.StepFrames(1);
    EXPECT_EQ(player.currSpeed, 4);
    EXPECT_EQ(Plays("race_turbo"), 1u);
}

TEST_F(RaceCarTest, CrossingTheFinishStopsTheEngineButNotTheCar) {
    StartOnAnEmptyRoad();
    RaceCarController& player = Player();
    ASSERT_TRUE(player.engineSound->isPlaying()) << "the player's engine runs from the first frame";
    EXPECT_FALSE(Car(kTop).engineSound->isPlaying()) << "the computer cars' engines stay silent";
    MoveTo(player, course::kFinishX - 1.6f);
    test.StepFrames(3);
    EXPECT_TRUE(player.gameFinished);
    EXPECT_EQ(Race().finishCrossed, 1);
    EXPECT_FALSE(player.engineSound->isPlaying());
    const float x = X(player);
    test.StepSeconds(1);
    // A second at the usual speed of 2 is 2 units; the margin of 0.05 is about a frame and a half
    // of travel at 60 frames a second.
    EXPECT_NEAR(X(player), x + 2, 0.05f);
}

}  // namespace
}  // namespace race_testing
