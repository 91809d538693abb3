// One race car on the real race course: the drive-in, jumps and when a tap is refused, the catch-up
// rule and the computer cars' jump decisions at the markers.
#include "minigames/race/cars/race_car.h"

#include <cmath>
#include <string>

#include "platform/motion/animator.h"
#include "race_car_fixture.h"

namespace race_testing {
namespace {

TEST_F(RaceCarTest, CarsDriveInFromTwentyUnitsLeftAndWaitAtTheirSpots) {
    // Runs at 30 and at 60 frames a second, with the scene loaded afresh each time, so the
    // drive-in must not depend on the frame rate.
    for (const float frameSeconds : {1.0f / 30, 1.0f / 60}) {
        ASSERT_TRUE(engine().LoadSceneNow("RaceScene"));
        engine().RunFrame(frameSeconds);
        // One frame has already moved the cars a little, hence the tolerance around 20 units left
        // of the start.
        for (int lane = 0; lane < 3; ++lane) EXPECT_NEAR(X(Car(lane)), course::kStartX - 20, 0.05f);
        // However long a drive-in was drawn (9 to 15 s), the cars close in well before the start.
        for (double t = frameSeconds; t < 3.6; t += frameSeconds) engine().RunFrame(frameSeconds);
        for (int lane = 0; lane < 3; ++lane) {
            RaceCarController& car = Car(lane);
            EXPECT_NEAR(X(car), course::kStartX, 0.1f);
            // The cruising speed is already set while the car waits; moving is what still holds it
            // back.
            EXPECT_EQ(car.currSpeed, car.baseSpeed);
            EXPECT_FALSE(car.moving);
            EXPECT_EQ(car.carAnimator->currentStateName(), "Idle") << "the drive-in ended with StartPosition";
        }
    }
}

TEST_F(RaceCarTest, AJumpRisesForAlmostHalfASecondAndLandsWhereItStarted) {
    StartOnAnEmptyRoad();
    RaceCarController& player = Player();
    const float lane = player.initialPos.y;
    auto& input = engine().Get<platform::Input>();
    input.InjectTouch(0, platform::TouchPhase::Began, {400, 700});
    test.StepFrames(1);
    // The jump begins on the touch itself: the finger is still down here and is lifted only
    // afterwards.
    EXPECT_FALSE(player.canJump);
    // The jump's tweens begin a frame after the tap, and advance in that frame by its time.
    const double start = engine().time().time();
    input.InjectTouch(0, platform::TouchPhase::Ended, {400, 700});
    double top = 0, landed = 0;
    float highest = 0;
    while (engine().time().time() - start < 1.2) {
        test.StepFrames(1);
        const float height = Y(player) - lane;
        if (height > highest) {
            highest = height;
            // Overwritten whenever a greater height is seen, so after the loop it holds the moment
            // of the peak.
            top = engine().time().time() - start;
        }
        // Keeps only the first frame in which the car can jump again; asking for a peak first
        // rules out a time from before the rise.
        if (landed == 0 && top > 0 && player.canJump) landed = engine().time().time() - start;
    }
    EXPECT_NEAR(highest, 1.5f, 1e-4f);
    // The rise takes 0.48 s and the whole jump about 0.8 s, so the way down is the shorter part,
    // at about 0.32 s.
    EXPECT_NEAR(top, 0.48, 1.0 / 60);
    // The way down starts as the way up ends, and takes its first step in the following frame.
    EXPECT_NEAR(landed, 0.8 + 1.0 / 60, 1.0 / 60);
    // Compared exactly: the landing must put the car back on its lane, or small errors would add
    // up from jump to jump.
    EXPECT_EQ(Y(player), lane);
    EXPECT_EQ(Plays("jump"), 1u);
    EXPECT_EQ(Face(player), player.carSprites[minigames::race::RaceCar::kFaceNormal])
        << "a second after the jump";
}

TEST_F(RaceCarTest, TheSpaceBarIsATapToo) {
    StartOnAnEmptyRoad();
    PressKey(SDLK_SPACE);
    // 0.6 s covers the rise of 0.48 s, so the peak falls within it.
    EXPECT_NEAR(HighestOver(Player(), 0.6), 1.5f, 0.01f);
}

// A state in which a tap must be refused, and the steps that bring a freshly set up race into it.
struct RefusedTap {
    const char* when;
    std::function<void(RaceCarTest&)> arrange;
};

class RaceRefusedTapTest : public RaceCarTest, public ::testing::WithParamInterface<RefusedTap> {};

TEST_P(RaceRefusedTapTest, ATapDoesNotJump) {
    GetParam().arrange(*this);
    const std::size_t jumpsBefore = Plays("jump");
    const float before = Y(Player()) - Player().initialPos.y;
    Tap();
    // In the air the car may still finish the jump it is in, so the limit is a full jump of 1.5,
    // or the height it already had if that is more. A second jump on top of the first would go
    // over it.
    EXPECT_LE(HighestOver(Player(), 0.6), std::max(before, 1.5f) + 1e-4f);
    // An accepted tap plays the jump sound, so an unchanged count shows the refusal even where the
    // height alone cannot.
    EXPECT_EQ(Plays("jump"), jumpsBefore) << GetParam().when;
}

INSTANTIATE_TEST_SUITE_P(States, RaceRefusedTapTest,
                         ::testing::Values(RefusedTap{"drive-in",
                                                      [](RaceCarTest& t) {
                                                          t.Load();
                                                          // One second in, the cars are still driving in.
                                                          t.test.StepSeconds(1);
                                                      }},
                                           RefusedTap{"air",
                                                      [](RaceCarTest& t) {
                                                          t.StartOnAnEmptyRoad();
                                                          t.Tap();
                                                          // The car is still rising at 0.3 s, as the peak
                                                          // comes at 0.48 s.
                                                          t.test.StepSeconds(0.3);
                                                      }},
                                           RefusedTap{"stopped",
                                                      [](RaceCarTest& t) {
                                                          t.StartOnAnEmptyRoad();
                                                          t.Ahead(kStoppers, RaceTest::kPlayer, 0.2f);
                                                          t.test.StepSeconds(0.5);
                                                          // Confirms that the state was really reached, so the
                                                          // test cannot pass for another reason. A fatal check
                                                          // in a lambda leaves only the lambda, and the test
                                                          // body goes on.
                                                          ASSERT_EQ(t.Player().currSpeed, 0);
                                                      }},
                                           RefusedTap{"boosted",
                                                      [](RaceCarTest& t) {
                                                          t.StartOnAnEmptyRoad();
                                                          t.PickupAhead(RaceTest::kPlayer, 0.2f);
                                                          t.test.StepSeconds(0.5);
                                                          ASSERT_TRUE(t.Player().speedUp);
                                                      }},
                                           RefusedTap{"finished",
                                                      [](RaceCarTest& t) {
                                                          t.StartOnAnEmptyRoad();
                                                          RaceTest::MoveTo(t.Player(),
                                                                           course::kFinishX - 1.6f);
                                                          t.test.StepFrames(3);
                                                          ASSERT_TRUE(t.Player().gameFinished);
                                                      }}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // hyphen has to go.
                             return std::string(info.param.when) == "drive-in" ? "driveIn" : info.param.when;
                         });

// --- the computer cars

struct CatchUpCase {
    const char* name;
    // Negative when the computer car is behind.
    float lead;        // the computer car's x less the player's, world units
    float multiplier;  // before
    double seconds;
    float multiplierAfter;
};

class RaceCatchUpTest : public RaceCarTest, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(RaceCatchUpTest, AComputerCarFarFromThePlayerChangesItsSpeedByATenthPerSecond) {
    const CatchUpCase c = GetParam();
    StartOnAnEmptyRoad();
    // The player stands still at 50, so only the computer car could change the lead.
    Player().moving = false;
    MoveTo(Player(), 50);
    RaceCarController& car = Car(kTop);
    MoveTo(car, 50 + c.lead);
    car.speedMultiplier = c.multiplier;
    // Too slow to change the lead within a frame, so that the lead stays as set until the rule acts.
    const float crawl = 1e-30f;
    car.currSpeed = crawl;
    test.StepSeconds(c.seconds);
    EXPECT_FLOAT_EQ(car.speedMultiplier, c.multiplierAfter);
    if (c.multiplierAfter == c.multiplier) {
        EXPECT_EQ(car.currSpeed, crawl) << "the car keeps whatever speed it has";
    } else {
        // When the rule acts, it rewrites the speed from the base speed and the new multiplier,
        // which replaces the crawl set above.
        EXPECT_FLOAT_EQ(car.currSpeed, car.baseSpeed * c.multiplierAfter);
    }
}

constexpr float kFrame = 1.0f / 60;
// A lead of exactly 10 either way changes nothing. Just past it, one frame alters the multiplier
// by 0.1 / 60, so 1 becomes about 0.9983 or 1.0017. Held for long it stops at 0.5 or 1.5: 8
// seconds behind would otherwise give 1.8. A car still below 1 when it falls behind goes to
// exactly 1 first.
INSTANTIATE_TEST_SUITE_P(
    Leads, RaceCatchUpTest,
    ::testing::Values(CatchUpCase{"TenAhead", 10, 1, 1, 1}, CatchUpCase{"TenBehind", -10, 1, 1, 1},
                      CatchUpCase{"JustOverTenAhead", 10.01f, 1, kFrame, 1 - kFrame / 10},
                      CatchUpCase{"JustOverTenBehind", -10.01f, 1, kFrame, 1 + kFrame / 10},
                      CatchUpCase{"FarAheadForLong", 10.01f, 1, 30, 0.5f},
                      CatchUpCase{"FarBehindForLong", -40, 1, 8, 1.5f},
                      CatchUpCase{"SlowedThenBehind", -10.01f, 0.6f, kFrame, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceCarTest, ASlowedCarThatFallsBehindRisesFromOneAgain) {
    StartOnAnEmptyRoad();
    Player().moving = false;
    MoveTo(Player(), 50);
    RaceCarController& car = Car(kMiddle);
    // 30 units behind the player, far past the limit of 10.
    MoveTo(car, 20);
    car.speedMultiplier = 0.6f;
    test.StepFrames(1);
    // The first frame only lifts 0.6 to 1; the tenth per second is added from the next frame on.
    EXPECT_FLOAT_EQ(car.speedMultiplier, 1);
    test.StepFrames(1);
    EXPECT_FLOAT_EQ(car.speedMultiplier, 1 + kFrame / 10);
}

// JumpChance is a pure function of the lead, so no engine or scene is needed.
TEST(RaceJumpChance, TheFurtherBehindTheMoreSurelyAComputerCarJumps) {
    const struct {
        float lead;
        // nextafter gives the smallest float above 15, and likewise above 60 further down. The
        // comparison is exact, so a plain 15 or 60 would fail.
        float chance;
    } table[] = {{20, std::nextafter(15.0f, 16.0f)},
                 {5.0001f, std::nextafter(15.0f, 16.0f)},
                 {5, 35},
                 {2.0001f, 35},
                 {2, std::nextafter(60.0f, 61.0f)},
                 {0, std::nextafter(60.0f, 61.0f)},
                 {-1.9999f, std::nextafter(60.0f, 61.0f)},
                 {-2, 75},
                 {-5, 75},
                 {-5.0001f, 100},
                 {-30, 100}};
    // The table walks each boundary: a lead of exactly 5 still belongs to the 35 row and exactly 2
    // to the row just above 60, while -2 and -5 both give 75 and only less than -5 gives 100.
    for (const auto& row : table) EXPECT_EQ(RaceCarController::JumpChance(row.lead), row.chance) << row.lead;
}

// The parameter is the speed the computer car drives at, in units per second.
class RaceJumpMarkerTest : public RaceCarTest, public ::testing::WithParamInterface<float> {};

// Behind the player by more than 5 a computer car always jumps at a marker: at any speed it cruises
// at, from half its base speed (far ahead of the player) to one and a half times it, the marker stands
// where that jump clears the obstacle.
TEST_P(RaceJumpMarkerTest, AJumpFromTheMarkerClearsTheObstacle) {
    const float speed = GetParam();
    StartOnAnEmptyRoad();
    RaceCarController& car = Car(kMiddle);
    MoveTo(car, 40);
    Player().moving = false;
    // A car at 40 is 8 units behind. That is more than 5, so the jump is certain and no random
    // draw can spoil the test, and less than 10, so the catch-up rule leaves the speed under test
    // alone.
    MoveTo(Player(), 48);
    car.currSpeed = speed;
    platform::SceneObject* obstacle = Ahead(kStoppers, kMiddle, 2);
    ASSERT_NE(obstacle, nullptr);
    // The height is sampled once a frame and can miss the exact peak of 1.5, so 1.4 is enough to
    // prove a jump.
    EXPECT_GT(HighestOver(car, 2.5), 1.4f) << "it jumped";
    // A hit on one of these obstacles would have changed the speed; the dizzy effect and the
    // obstacle's collider below are further signs that none happened.
    EXPECT_EQ(car.currSpeed, speed) << "and cleared the obstacle";
    EXPECT_FALSE(car.dizzyEffect->activeSelf());
    EXPECT_TRUE(obstacle->GetComponent<platform::BoxCollider>()->enabled());
    EXPECT_EQ(Plays("jump"), 0u) << "only the player's car makes sounds";
}

// With a base speed of 2, these run from half of it, 1, to one and a half times it, 3, the same
// limits the catch-up rule keeps.
INSTANTIATE_TEST_SUITE_P(CruisingSpeeds, RaceJumpMarkerTest,
                         ::testing::Values(1.0f, 1.05f, 1.25f, 1.5f, 2.0f, 2.5f, 3.0f));

TEST_F(RaceCarTest, ThePlayersCarPaysNoHeedToMarkers) {
    StartOnAnEmptyRoad();
    Ahead(kStoppers, kPlayer, 2);
    EXPECT_LT(HighestOver(Player(), 2), 0.01f);
    // With no jump the car drives into the obstacle, and a speed of 0 shows that it got that far
    // instead of never reaching the marker.
    EXPECT_EQ(Player().currSpeed, 0);
}

}  // namespace
}  // namespace race_testing
