// The run's car in the real scene, on a road cleared of its random objects: speeds, the knock-back
// from an obstacle, the speed and slow pads, the bone's shield, the finish line, and names it ignores.
#include <gtest/gtest.h>

#include <string>

#include "minigames/run/scenes/run_world.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "platform/render/sprite_renderer.h"
#include "run_fixture.h"

namespace {

using minigames::run::RunWorld;
using run_testing::RunCarController;
using run_testing::RunGameplayController;
using run_testing::RunTest;

constexpr float kNormal = RunWorld::kCarSpeed;
// Must stay well below half of kNormal, or the tests could not tell slowed, normal and boosted
// driving apart.
constexpr float kSpeedTolerance = 0.2f;

// Starts each test with the car already driving on an empty road. Tests place an object by name,
// step until the car's state shows the touch, then measure speed, sounds, faces and effects at
// chosen moments.
class RunCarTest : public RunTest {
  protected:
    void SetUp() override {
        Open();
        StartRun();
        // Clearing the road leaves the car to meet only what a test places, so no random object
        // can disturb the timings.
        ClearRoad();
    }
    // The road object of `name` just ahead of the car in the car's lane: touched within a frame or two.
    platform::SceneObject& PlaceAhead(std::string_view name) {
        // Reads the car's position and lane at the moment of the call, so it can be used again
        // later in a run.
        return Place(name, carAt().x + 2, run().currentLane);
    }
    // Steps the game until the condition holds, for at most `seconds` of game time. Callers assert
    // on the result, so an effect that never comes fails the test and does not hang it.
    template <typename Condition>
    bool StepUntil(Condition condition, double seconds = 2) {
        return test.StepUntil(condition, seconds);
    }
    // The path of the picture the car shows now. It is empty when there is no renderer or no
    // sprite, so a missing face fails the comparison and does not crash.
    std::string Face() {
        const auto* face = car().thisSpriteRenderer.get();
        return face && face->sprite() ? face->sprite()->path() : std::string();
    }
    // The name of the animator's current state, or an empty string without an animator.
    std::string CarState() {
        return car().carAnimator ? std::string(car().carAnimator->currentStateName()) : "";
    }
    // An obstacle may play any of three sounds, so the tests count their sum.
    std::size_t ObstacleSounds() {
        return Plays("race_obstacle_1") + Plays("race_obstacle_2") + Plays("race_obstacle_3");
    }
};

TEST_F(RunCarTest, StandsIdlingUntilTheFirstSwipeThenDrivesAtItsBaseSpeedWithTheEngineRisingWithIt) {
    EXPECT_NEAR(SpeedOver(1), kNormal, kSpeedTolerance);
    const platform::AudioSource& engineSound = *car().engineSound;
    EXPECT_TRUE(engineSound.isPlaying());
    test.StepSeconds(2);
    // Once the speed has settled, the pitch is the speed divided by kSpeedPerPitch.
    EXPECT_NEAR(engineSound.pitch, kNormal / RunCarController::kSpeedPerPitch, 0.01f);

    // A fresh run, before its swipe: the car stands with the engine at its lowest pitch.
    Open();
    // The reopened scene is not started, so time passes without the first swipe.
    test.StepSeconds(1);
    EXPECT_NEAR(SpeedOver(0.5), 0, 1e-4f);
    EXPECT_TRUE(car().engineSound->isPlaying());
    // A standing car's speed would give a pitch of 0 by the division above, so minP acts as the
    // floor.
    EXPECT_FLOAT_EQ(car().engineSound->pitch, car().minP);
}

TEST_F(RunCarTest, AnObstacleLiftsTheCarGlidesItTwoUnitsPastAndHoldsItDizzyForThreeSeconds) {
    // The numbers fix the whole path: the car starts at x = 44, meets the obstacle at x = 50 and
    // must come to rest at x = 52, at the height -1 it came from.
    MoveCarTo(44, -1);
    platform::SceneObject& obstacle = Place("obs1", 50, 0);
    // Place puts the obstacle in a lane; this sets its exact position, so the landing point can be
    // checked to a hundredth.
    obstacle.transform().SetPosition({50, -1, 0});
    ASSERT_TRUE(StepUntil([&] { return car().disabled; }));
    EXPECT_EQ(ObstacleSounds(), 1u);
    EXPECT_TRUE(car().dizzyEffect->activeSelf());
    // The obstacle fades out when hit, whereas one driven through under a shield stays in Idle.
    EXPECT_EQ(obstacle.GetComponent<platform::Animator>()->currentStateName(), "FadeOut");

    // The lift is applied in full on the next frame and is not part of the glide.
    test.StepFrames(1);
    EXPECT_NEAR(carAt().y, -1 + RunCarController::kKnockBackLift, 1e-4f) << "lifted at once";
    EXPECT_EQ(Face(), "Cars/DogCar1/Jump");
    ASSERT_TRUE(
        StepUntil([&] { return std::abs(carAt().x - 52) < 0.01f && std::abs(carAt().y + 1) < 0.01f; }));

    // It waits there, knocked out, for three seconds, then drives on at its normal speed.
    test.StepSeconds(2.8);
    EXPECT_NEAR(carAt().x, 52, 0.01f);
    EXPECT_TRUE(car().disabled);
    test.StepSeconds(0.4);
    EXPECT_FALSE(car().disabled);
    EXPECT_FALSE(car().dizzyEffect->activeSelf());
    EXPECT_EQ(CarState(), "Driving");
    EXPECT_EQ(Face(), "Cars/DogCar1/Driving");
    EXPECT_NEAR(SpeedOver(0.5), kNormal, kSpeedTolerance);
    EXPECT_EQ(ObstacleSounds(), 1u) << "an obstacle knocks once";
}

TEST_F(RunCarTest, ASpeedPadDoublesTheSpeedForThreeSecondsWithTheBoostFaces) {
    platform::SceneObject& pad = PlaceAhead("acc");
    ASSERT_TRUE(StepUntil([&] { return car().movingFast; }));
    EXPECT_FALSE(pad.activeSelf());
    EXPECT_EQ(Plays("race_accelerate"), 1u);
    EXPECT_TRUE(car().speedEffect->activeSelf());
    EXPECT_EQ(Face(), "Cars/DogCar1/Gas");
    // Measuring also moves time on, so this ends 0.9 seconds into the boost. The steps after it
    // put the checks at 1.1, 2.1 and 3.1 seconds, just past each change: Gas gives way to Calm,
    // Calm to Driving, and then the boost ends.
    EXPECT_NEAR(SpeedOver(0.9), 2 * kNormal, kSpeedTolerance);
    test.StepSeconds(0.2);
    EXPECT_EQ(Face(), "Cars/DogCar1/Calm");
    test.StepSeconds(1);
    EXPECT_EQ(Face(), "Cars/DogCar1/Driving");
    test.StepSeconds(1);
    EXPECT_FALSE(car().speedEffect->activeSelf());
    EXPECT_NEAR(SpeedOver(0.5), kNormal, kSpeedTolerance);
}

TEST_F(RunCarTest, ASlowPadASecondIntoABoostEndsItAtOnceAndHalvesTheSpeedForThreeSeconds) {
    PlaceAhead("acc");
    ASSERT_TRUE(StepUntil([&] { return car().movingFast; }));
    // One second of the boost is used up, so its own end would fall two seconds into the slow
    // spell.
    test.StepSeconds(1);
    platform::SceneObject& pad = PlaceAhead("deacc");
    ASSERT_TRUE(StepUntil([&] { return car().movingSlow; }));
    test.StepFrames(1);
    EXPECT_FALSE(pad.activeSelf());
    EXPECT_FALSE(car().speedEffect->activeSelf());
    EXPECT_EQ(CarState(), "Slowed");
    EXPECT_EQ(Plays("race_slow_down"), 1u);
    // Still slow when the boost would have ended, two seconds after the slow pad.
    EXPECT_NEAR(SpeedOver(2.7), kNormal / 2, kSpeedTolerance);
    // Brings the time since the slow pad to about 3.1 seconds, just after the spell ends.
    test.StepSeconds(0.4);
    EXPECT_NEAR(SpeedOver(0.5), kNormal, kSpeedTolerance);
}

TEST_F(RunCarTest, ABoneEndsABoostAndShieldsForFiveSecondsFromTheLatestBone) {
    PlaceAhead("acc");
    ASSERT_TRUE(StepUntil([&] { return car().movingFast; }));
    test.StepSeconds(0.5);
    platform::SceneObject& bone = PlaceAhead("bone");
    ASSERT_TRUE(StepUntil([&] { return car().shielded; }));
    EXPECT_FALSE(bone.activeSelf());
    EXPECT_FALSE(car().speedEffect->activeSelf());
    EXPECT_TRUE(car().shieldEffect->activeSelf());
    EXPECT_EQ(Plays("race_turbo"), 1u);
    // Twice the normal speed here would mean that the bone had only hidden the boost's effect.
    EXPECT_NEAR(SpeedOver(0.5), kNormal, kSpeedTolerance);

    test.StepSeconds(3.5);  // 4 s after the first bone
    PlaceAhead("bone");
    // The car is shielded already, so that flag cannot show the second touch; the second sound
    // does.
    ASSERT_TRUE(StepUntil([&] { return Plays("race_turbo") == 2; }));
    // About 8.8 seconds after the first bone and 4.8 after the second. A shield still counting
    // from the first would have ended long before; the next 0.3 seconds take it past the second's
    // five.
    test.StepSeconds(4.8);
    EXPECT_TRUE(car().shielded) << "the second bone starts the five seconds afresh";
    test.StepSeconds(0.3);
    EXPECT_FALSE(car().shielded);
    EXPECT_FALSE(car().shieldEffect->activeSelf());
}

TEST_F(RunCarTest, AShieldedCarDrivesThroughAnObstacleUntouched) {
    PlaceAhead("bone");
    ASSERT_TRUE(StepUntil([&] { return car().shielded; }));
    platform::SceneObject& obstacle = PlaceAhead("obs2");
    test.StepSeconds(0.75);
    // Proves that the car went through the obstacle. Without it the checks below would also pass
    // if the two had never met.
    EXPECT_GT(carAt().x, obstacle.transform().position().x + 2) << "the car is past it";
    EXPECT_EQ(ObstacleSounds(), 0u);
    EXPECT_FALSE(car().disabled);
    EXPECT_EQ(obstacle.GetComponent<platform::Animator>()->currentStateName(), "Idle");
    EXPECT_NEAR(SpeedOver(0.5), kNormal, kSpeedTolerance);
}

TEST_F(RunCarTest, AnObstacleDuringABoostStopsItAndTheCarRecoversAtNormalSpeed) {
    PlaceAhead("acc");
    ASSERT_TRUE(StepUntil([&] { return car().movingFast; }));
    test.StepSeconds(0.5);
    PlaceAhead("obs3");
    ASSERT_TRUE(StepUntil([&] { return car().disabled; }));
    // The knock itself ends the boost, half a second in, and does not wait for the boost's
    // remaining time.
    EXPECT_FALSE(car().movingFast);
    EXPECT_FALSE(car().speedEffect->activeSelf());
    // The glide (about a second) and three dizzy seconds; the boost's own end never comes.
    ASSERT_TRUE(StepUntil([&] { return !car().disabled; }, 5));
    // The boost's three seconds ran out while the car was held, so neither a leftover boost nor
    // its late ending may alter the speed now.
    EXPECT_NEAR(SpeedOver(1), kNormal, kSpeedTolerance);
    EXPECT_FALSE(car().speedEffect->activeSelf());
}

TEST_F(RunCarTest, TheFinishLineStopsTheEngineAndTellsTheRunOnceWhileTheCarDrivesOn) {
    // Four units short of the line and in the middle of the current lane, so the car crosses it
    // within the two seconds allowed.
    MoveCarTo(RunWorld::kFinishX - 4, LaneY(run().currentLane));
    ASSERT_TRUE(StepUntil([&] { return run().gameFinished; }));
    EXPECT_EQ(Plays("applause"), 1u);
    EXPECT_FALSE(car().engineSound->isPlaying());
    EXPECT_NEAR(SpeedOver(1), kNormal, kSpeedTolerance);
    // Counted again a second later, when the car is well past the line, to show that crossing is
    // reported once.
    EXPECT_EQ(Plays("applause"), 1u);
}

TEST_F(RunCarTest, RoadObjectsWithAnyOtherNameHaveNoEffect) {
    // Obs1 and Bone differ from working names only in their capital letter, so names are matched
    // by exact case. The empty name must be harmless too.
    for (const char* name : {"obs5", "Obs1", "0", "AITrigger", "Bone", ""}) {
        // A real obstacle is placed and renamed before any frame runs, so only its name keeps it
        // from knocking the car.
        platform::SceneObject& stranger = PlaceAhead("obs1");
        stranger.SetName(name);
        test.StepSeconds(0.75);
        EXPECT_GT(carAt().x, stranger.transform().position().x + 2) << "'" << name << "': the car is past it";
        EXPECT_TRUE(stranger.activeSelf()) << name;
        EXPECT_EQ(stranger.GetComponent<platform::Animator>()->currentStateName(), "Idle") << name;
        // The flags are checked for each name, so a failure tells which one had an effect; the
        // sounds are summed once after the loop.
        EXPECT_FALSE(car().disabled || car().shielded || car().movingFast || car().movingSlow) << name;
        EXPECT_NEAR(SpeedOver(0.25), kNormal, kSpeedTolerance) << name;
    }
    EXPECT_EQ(ObstacleSounds(), 0u);
    EXPECT_FALSE(run().gameFinished);
}

}  // namespace
