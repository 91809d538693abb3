// The ten race car models, as the race and the run copy them: the driver's faces and bark, the layout
// the driving code relies on (face on child 0, start marker on child 3, engine on the root), the
// animator's triggers, and wheels that turn as the car rolls.
#include "minigames/race/cars/race_car_models.h"

#include <gtest/gtest.h>

#include <string>

#include "minigames/race/cars/race_car.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "platform/render/sprite_renderer.h"
#include "test_engine.h"

namespace {

using minigames::race::RaceCar;

// The parameter is the car's number, from 1 to 10. The fixture sets up an engine of its own for
// each test, with the services and templates the models need.
class RaceCarModelsTest : public ::testing::TestWithParam<int> {
  protected:
    // These have to be in place before the first Copy: Instantiate looks the model up by its
    // template path, and the models carry animators and audio sources.
    RaceCarModelsTest() {
        platform::Audio::Install(engine(), "silent");
        platform::Animators::Install(engine());
        minigames::race::RegisterRaceCarTemplates(engine().resources());
    }
    platform::Engine& engine() { return test.engine(); }
    platform::SceneObject& Copy(int carNumber) {
        platform::SceneObject* model = engine().Instantiate(minigames::race::RaceCarTemplatePath(carNumber));
        EXPECT_NE(model, nullptr);
        return *model;
    }
    // An object with no renderer or no sprite gives an empty string, so a missing picture shows up
    // as a failed comparison instead of a null access.
    static std::string SpritePath(const platform::SceneObject& object) {
        const auto* picture = object.GetComponent<platform::SpriteRenderer>();
        return picture && picture->sprite() ? picture->sprite()->path() : std::string();
    }

    testing_support::TestEngine test;
};

TEST_P(RaceCarModelsTest, EachCarHasItsLevelDriverLaidOutForTheRace) {
    const int number = GetParam();
    platform::SceneObject& model = Copy(number);
    EXPECT_EQ(model.name(), "RaceCar" + std::to_string(number));
    const auto* car = model.GetComponent<RaceCar>();
    ASSERT_NE(car, nullptr);
    const std::string folder = "Cars/DogCar" + std::to_string(number) + "/";
    // The order matches the indexes of carSprites: 0 is Gas, 1 Jump, 2 Calm and 3 Driving.
    const char* faces[] = {"Gas", "Jump", "Calm", "Driving"};
    for (int i = 0; i < 4; ++i) {
        // Asserted first, because the next line reads the path through this handle.
        ASSERT_TRUE(car->carSprites[i]) << faces[i];
        EXPECT_EQ(car->carSprites[i]->path(), folder + faces[i]);
    }
    // Cars 3, 5, 7 and 9 have the small dogs; the other six are marked as big.
    const bool bigDog = number != 3 && number != 5 && number != 7 && number != 9;
    EXPECT_EQ(car->isBigDog, bigDog);
    EXPECT_EQ(car->carAnimator.get(), model.GetComponent<platform::Animator>());

    // A fatal check, since the lines below reach children 0 to 3 and use them without a test for
    // null.
    ASSERT_EQ(model.transform().childCount(), 4);
    EXPECT_EQ(SpritePath(model.transform().GetChild(RaceCar::kFaceChild)->gameObject()), folder + "Driving");
    EXPECT_EQ(SpritePath(model.transform().GetChild(1)->gameObject()), folder + "Wheel");
    EXPECT_EQ(SpritePath(model.transform().GetChild(2)->gameObject()), folder + "Wheel");
    EXPECT_EQ(SpritePath(model.transform().GetChild(RaceCar::kStartMarkerChild)->gameObject()),
              "Race/StartMarker");

    const auto* engineSound = model.GetComponent<platform::AudioSource>();
    ASSERT_NE(engineSound, nullptr);
    ASSERT_TRUE(engineSound->clip);
    EXPECT_TRUE(engineSound->loop);
    EXPECT_FALSE(engineSound->isPlaying()) << "only the player's car starts its engine";
    // The text after the check is evaluated only if the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(test.log().lines().empty()) << test.log().lines().front();
}

// Range leaves out its end, so this runs cars 1 to 10.
INSTANTIATE_TEST_SUITE_P(CarNumbers, RaceCarModelsTest, ::testing::Range(1, 11));

// A plain TEST_F has no parameter, so the car number is fixed here and GetParam must not be
// called.
TEST_F(RaceCarModelsTest, TheAnimatorFollowsTheRaceFromTheStartThroughAHit) {
    platform::SceneObject& model = Copy(4);
    auto& animator = *model.GetComponent<platform::Animator>();
    // One frame lets the animator enter its first state before it is read.
    test.StepFrames(1);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    const struct {
        const char* trigger;
        const char* state;
    } steps[] = {{"RaceStart", "Driving"},      {"StartPosition", "Idle"},
                 {"RaceStart", "Driving"},      {"ObstacleHitStop", "Stopped"},
                 {"ObstacleHitEnd", "Driving"}, {"ObstacleHitSlow", "Slowed"}};
    for (const auto& step : steps) {
        animator.SetTrigger(step.trigger);
        test.StepFrames(1);
        EXPECT_EQ(animator.currentStateName(), step.state) << step.trigger;
    }
    // The race sends no end to a hit: the effect's two seconds end it.
    test.StepSeconds(2.1);
    EXPECT_EQ(animator.currentStateName(), "Driving");
    // The same for a hit that stops the car: no ObstacleHitEnd is sent, and 2.1 seconds are enough
    // to return to Driving.
    animator.SetTrigger("ObstacleHitStop");
    test.StepSeconds(2.1);
    EXPECT_EQ(animator.currentStateName(), "Driving");
    EXPECT_TRUE(test.log().lines().empty()) << test.log().lines().front();
}

TEST_F(RaceCarModelsTest, WheelsTurnClockwiseAsFarAsTheCarRolls) {
    platform::SceneObject& model = Copy(1);
    // Runs a frame at the starting place first, so that the roll is measured from x = 0.
    test.StepFrames(1);
    platform::Transform& back = *model.transform().GetChild(1);
    EXPECT_EQ(back.localRotation(), 0);
    // Half a turn of a wheel of radius 0.5 rolls π / 2 units.
    model.transform().SetPosition({platform::kPi / 2, 0, 0});
    // The wheel turns by distance over radius: (π / 2) / 0.5 = π radians, which is 180 degrees,
    // negative because clockwise.
    test.StepFrames(1);
    EXPECT_NEAR(back.localRotation(), -180, 1e-3f);
    test.StepFrames(1);
    EXPECT_NEAR(back.localRotation(), -180, 1e-3f) << "a car standing still keeps its wheels still";
}

}  // namespace
