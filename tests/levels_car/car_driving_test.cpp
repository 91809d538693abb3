/*
 * Checks car behaviour by spawning cars from their templates into a headless engine and reading
 * back sounds, face sprites, wheel counts and body motion. The pedal tests switch gravity off, so
 * a car with no ground hangs in place while CarInput is pressed. CarInput needs a short while to
 * find a spawned car, so those tests step the engine before pressing, or hand it the car
 * themselves. The last test turns gravity to use: it lays hilly ground, holds the gas and watches
 * how far the body leans.
 */
#include <cmath>
#include <string>
#include <vector>

#include "car_fixture.h"
#include "core/settings/car_numbers.h"
#include "levels/car/car_input.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite_renderer.h"

namespace car_testing {
namespace {

using levels::CarControllerNew;
using levels::CarInput;

// Folds a rotation of any number of turns into the range above -180 up to 180. fmod keeps the sign
// of its input, so negative remainders are lifted by a turn first: -350 becomes 10, while 350
// becomes -10.
float SignedTilt(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360;
    return r > 180 ? r - 360 : r;
}

// One driver and the voice expected from it. With clearCatFlags the test wipes the three cat flags
// after spawning, which shows what a car with neither a cat nor a big dog falls back to.
struct VoiceCase {
    int car;
    bool clearCatFlags;
    const char* voice;  // clip name prefix
    bool bigDog;
};

class VoiceTest : public CarTest, public ::testing::WithParamInterface<VoiceCase> {
  protected:
    // No ground is made in these tests, so the car would otherwise fall while the engine steps.
    VoiceTest() { world().SetGravity({0, 0}); }
};

TEST_P(VoiceTest, GasPlaysTheDriversVoice) {
    const VoiceCase& c = GetParam();
    CarControllerNew& car = SpawnCar(c.car, {0, 10, 0});
    // Only the cat flags change, so car 7 goes from voice_cat_scary to voice_dog_puppy.
    if (c.clearCatFlags) car.isScaryCat = car.isBabyCat = car.isLadyCat = false;
    auto& input = engine().CreateObject("Pedals").AddComponent<CarInput>();
    // Long enough for the pedals to find the car; PedalsDoNothingBeforeTheCarIsFound shows that
    // 0.1 s is not.
    test_.StepSeconds(0.35);
    ASSERT_EQ(input.carController.get(), &car);
    EXPECT_EQ(car.isBigDog, c.bigDog);

    input.Gas();

    // The count over all voices rules out a second driver speaking at the same press; the next one
    // pins down which driver it was.
    EXPECT_EQ(PlaysStartingWith("voice_"), 1);
    EXPECT_EQ(PlaysStartingWith(c.voice), 1) << "car " << c.car;
    EXPECT_EQ(car.HoriTemp, 1);
}

INSTANTIATE_TEST_SUITE_P(Drivers, VoiceTest,
                         ::testing::Values(VoiceCase{1, false, "voice_dog_big", true},
                                           VoiceCase{3, false, "voice_dog_puppy", false},
                                           VoiceCase{5, false, "voice_cat_baby", false},
                                           VoiceCase{7, false, "voice_cat_scary", false},
                                           VoiceCase{9, false, "voice_cat_lady", false},
                                           VoiceCase{10, false, "voice_dog_big", true},
                                           VoiceCase{7, true, "voice_dog_puppy", false}));

TEST_F(CarTest, PedalsDoNothingBeforeTheCarIsFound) {
    world().SetGravity({0, 0});
    CarControllerNew& car = SpawnCar(7, {0, 10, 0});
    auto& input = engine().CreateObject("Pedals").AddComponent<CarInput>();
    test_.StepSeconds(0.1);

    input.Gas();
    input.Jump();

    EXPECT_EQ(car.HoriTemp, 0);
    EXPECT_TRUE(car.canJump);
    // Other sounds may already be on record by now, so only voices are ruled out here.
    EXPECT_TRUE(sounds().plays().empty() || PlaysStartingWith("voice_") == 0);
    EXPECT_TRUE(sounds().PlaysOf("jump").empty());
}

TEST_F(CarTest, FacesFollowThePedals) {
    world().SetGravity({0, 0});
    CarControllerNew& car = SpawnCar(2, {0, 10, 0});
    auto& input = engine().CreateObject("Pedals").AddComponent<CarInput>();
    test_.StepSeconds(0.35);
    auto& picture = *car.thisSpriteRenderer;
    ASSERT_EQ(picture.sprite(), car.carSprites[CarControllerNew::kFaceDriving]);

    input.Gas();
    // The gas face must still show 0.3 s after the press and have given way to the driving face by
    // 1.3 s.
    test_.StepSeconds(0.3);
    EXPECT_EQ(picture.sprite(), car.carSprites[CarControllerNew::kFaceGas]);
    test_.StepSeconds(1.0);
    EXPECT_EQ(picture.sprite(), car.carSprites[CarControllerNew::kFaceDriving]);

    input.ReleaseGasBrake();
    test_.StepSeconds(1.05);
    EXPECT_EQ(picture.sprite(), car.carSprites[CarControllerNew::kFaceCalm]);

    input.Jump();
    // Checked without stepping, so Jump itself has to set the face rather than a later update.
    EXPECT_EQ(picture.sprite(), car.carSprites[CarControllerNew::kFaceJump]);
    test_.StepSeconds(1.1);
    EXPECT_EQ(picture.sprite(), car.carSprites[CarControllerNew::kFaceCalm]);
}

TEST_F(CarTest, EnginePitchFollowsTheFasterWheel) {
    world().SetGravity({0, 0});
    CarControllerNew& car = SpawnCar(1, {0, 10, 0});
    Step(1);
    ASSERT_TRUE(car.EngineSoundS);
    EXPECT_TRUE(car.EngineSoundS->loop);
    EXPECT_TRUE(car.EngineSoundS->isPlaying());
    // Rolling forwards is clockwise and so negative; the pitch uses the size of the speed. With
    // the back wheel at rest, an average of the two would aim at 0.9 instead of 1.8, which tells
    // the two rules apart.
    car.frontMotorWheelRigidBody->SetAngularVelocity(-1800);
    car.backMotorWheelRigidBody->SetAngularVelocity(0);
    const float before = car.EngineSoundS->pitch;

    Step(1);

    // Target 1.8 (the front wheel's 1800 degrees per second over 1000), eased by 5·dt.
    EXPECT_NEAR(car.EngineSoundS->pitch, before + (1.8f - before) * 0.1f, 0.01f);
    // Spinning past 2400 degrees per second the pitch stops at maxP.
    for (int i = 0; i < 150; ++i) {
        // Set again before each step so that physics cannot slow the wheel in between. Closing a
        // tenth of the gap per step, 150 steps leave far less than the 0.01 tolerance.
        car.frontMotorWheelRigidBody->SetAngularVelocity(-5000);
        Step(1);
    }
    EXPECT_NEAR(car.EngineSoundS->pitch, 2.4f, 0.01f);
}

TEST_F(CarTest, EveryCarTemplateIsAPlayerBodyOnTwoWheels) {
    for (int number = 1; number <= core::kCarCount; ++number) {
        platform::SceneObject* car = engine().Instantiate(levels::CarTemplatePath(number));
        ASSERT_NE(car, nullptr) << number;
        EXPECT_EQ(car->name(), "DogCar" + std::to_string(number));
        EXPECT_EQ(car->tag(), "Player");
        auto* controller = car->GetComponent<CarControllerNew>();
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(controller->isMobile);
        for (const auto& face : controller->carSprites) EXPECT_NE(face, nullptr) << number;
        // Cars from earlier passes stay in the scene, so the count grows by two each time: 6
        // wheels are expected after car 3.
        EXPECT_EQ(engine().FindAllWithTag("Wheel").size(), 2u * number);
    }
}

struct BonusCarCase {
    std::string_view name;
    const char* voice;  // clip name prefix
};

// The spin wheel's prizes are player cars like the ten, each with its own pictures and driver.
TEST_F(CarTest, EveryBonusCarIsAPlayerBodyOnTwoWheelsWithItsDriversVoice) {
    world().SetGravity({0, 0});
    // Only the first entry names its type. The element type is deduced from it, and the bare
    // braces after it convert to that type.
    for (const BonusCarCase c : {BonusCarCase{"OldTimer", "voice_cat_lady"},
                                 {"Tractor", "voice_dog_big"},
                                 {"FireEngine", "voice_dog_big"},
                                 {"IceCreamVan", "voice_cat_baby"},
                                 {"SteamTrain", "voice_dog_puppy"},
                                 {"SchoolBus", "voice_dog_big"},
                                 {"Bathtub", "voice_cat_scary"},
                                 {"Digger", "voice_dog_puppy"}}) {
        platform::SceneObject* car = engine().Instantiate(levels::OldCarTemplatePath(c.name));
        ASSERT_NE(car, nullptr) << c.name;
        EXPECT_EQ(car->name(), c.name);
        EXPECT_EQ(car->tag(), "Player");
        auto& controller = *car->GetComponent<CarControllerNew>();
        for (const auto& face : controller.carSprites) EXPECT_NE(face, nullptr) << c.name;
        std::vector<platform::SceneObject*> wheels;
        for (platform::SceneObject* wheel : engine().FindAllWithTag("Wheel")) {
            // The tag search covers the whole scene, so only wheels directly under this car are
            // counted.
            if (wheel->transform().parent() == &car->transform()) wheels.push_back(wheel);
        }
        EXPECT_EQ(wheels.size(), 2u) << c.name;
        EXPECT_NE(engine().Instantiate(levels::OldCarPictureTemplatePath(c.name)), nullptr) << c.name;

        auto& input = engine().CreateObject("Pedals").AddComponent<CarInput>();
        // Handing over the car directly skips the search delay, so a single frame is enough before
        // the gas.
        input.carController = controller;
        test_.StepFrames(1);
        // The record of plays grows through the whole loop and several vehicles share a voice, so
        // the check is for one more play than before.
        const int voicesBefore = PlaysStartingWith(c.voice);
        input.Gas();
        EXPECT_EQ(PlaysStartingWith(c.voice), voicesBefore + 1) << c.name;
        // Car and pedals both go, so the next vehicle is not driven alongside an earlier one.
        engine().Destroy(*car);
        engine().Destroy(input.gameObject());
        test_.StepFrames(1);
    }
}

// Gently rolling hills, 200 units long, solid from above.
std::vector<Vector2> Hills() {
    std::vector<Vector2> points;
    // Points lie 0.5 apart, 401 in all, and the 0.01 of slack keeps the last one at 180. Both
    // waves are zero at x = 0, so the ground is at height 0 where the car starts, and they stay
    // within 2.3 of it.
    for (float x = -20; x <= 180.01f; x += 0.5f) {
        const float y =
            1.5f * std::sin(x * 2 * platform::kPi / 40) + 0.8f * std::sin(x * 2 * platform::kPi / 17);
        points.push_back({x, y});
    }
    return points;
}

TEST_F(CarTest, HeldGasDrivesOverHillsWithoutFlipping) {
    MakeGround(Hills());
    CarControllerNew& car = SpawnCar(1, {0, 1.8f, 0});
    const platform::RigidBody& body = *car.GetComponent<platform::RigidBody>();
    // Pressed once and not released, so the gas stays held for the whole drive.
    car.Acceleration();

    float worstTilt = 0;
    const int frames = static_cast<int>(40 / testing_support::TestEngine::kFrameSeconds);
    int frame = 0;
    // Up to 40 s, or until the car nears the end of the ground.
    for (; frame < frames && body.position().x < 170; ++frame) {
        test_.StepFrames(1);
        // Sampled each frame, so a flip that rights itself again still counts.
        worstTilt = std::max(worstTilt, std::fabs(SignedTilt(body.rotation())));
    }

    // The loop aims for 170, but reaching 150 within the 40 s is enough to pass.
    EXPECT_GT(body.position().x, 150) << "after " << frame << " frames";
    EXPECT_LT(worstTilt, 60) << "the car should stay on its wheels";
    RecordProperty("seconds", std::to_string(frame * testing_support::TestEngine::kFrameSeconds));
    RecordProperty("worstTilt", std::to_string(worstTilt));
}

}  // namespace
}  // namespace car_testing
