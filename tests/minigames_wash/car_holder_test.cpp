// The washed car's reactions: an action picture with its driver's voice, and the finale's hops.
#include "core/sound/sound_builders.h"
#include "minigames/wash/car/car_holder_washing.h"
#include "minigames/wash/scenes/wash_car_templates.h"
#include "wash_fixture.h"

namespace {

// Places cars from their templates one at a time and reads the path of the picture each shows, so
// a test can tell a reaction from the normal picture by comparing strings. Car numbers here are
// the ones in the paths: car 3 normally shows Cars/DogCar3/Driving.
class CarHolderTest : public WashTest {
  protected:
    minigames::wash::CarHolderWashing& PlaceCar(int number) {
        platform::SceneObject* car = engine().Instantiate(minigames::wash::WashCarTemplatePath(number));
        return *car->GetComponent<minigames::wash::CarHolderWashing>();
    }
    static std::string Shown(const minigames::wash::CarHolderWashing& car) {
        return car.thisSpriteRenderer->sprite()->path();
    }
};

TEST_F(CarHolderTest, AReactionShowsAnActionPictureForAFrameAndASecondWithTheDriversVoice) {
    struct Case {
        int car;
        const char* voice;
    };
    ASSERT_TRUE(engine().LoadSceneNow("Empty"));
    core::AddSoundManager(engine());
    // Every driver speaks on the stand as in the levels: the cats too.
    for (const Case& c : {Case{1, "voice_dog_big"}, Case{4, "voice_dog_big"}, Case{3, "voice_dog_puppy"},
                          Case{5, "voice_cat_baby"}, Case{7, "voice_cat_scary"}, Case{9, "voice_cat_lady"}}) {
        minigames::wash::CarHolderWashing& car = PlaceCar(c.car);
        const std::string normal = "Cars/DogCar" + std::to_string(c.car) + "/Driving";
        ASSERT_EQ(Shown(car), normal);
        const auto& plays = engine().Get<platform::Audio>().recorder()->plays();
        // The recorder keeps the plays of the earlier cars too, so each case counts from here
        // instead of from zero.
        const std::size_t before = plays.size();
        car.CarAnimate();
        EXPECT_NE(Shown(car), normal);
        ASSERT_EQ(plays.size(), before + 1);
        // rfind from position 0 matches only at the start of the clip's name, so a driver may have
        // several clips that share the voice's prefix.
        EXPECT_EQ(plays.back().clip.rfind(c.voice, 0), 0u)
            << "car " << c.car << " said " << plays.back().clip;
        t.StepSeconds(1);
        // After exactly one second the action picture must still be up; the two frames that follow
        // cover the extra frame and leave one to spare.
        EXPECT_NE(Shown(car), normal) << "car " << c.car;
        t.StepFrames(2);
        EXPECT_EQ(Shown(car), normal) << "car " << c.car;
    }
}

TEST_F(CarHolderTest, ThreeHopsSoundSixTenthsOfASecondApartAndTheNormalPictureReturns) {
    ASSERT_TRUE(engine().LoadSceneNow("Empty"));
    core::AddSoundManager(engine());
    minigames::wash::CarHolderWashing& car = PlaceCar(2);
    // Taken before Jump3, because the first hop is timed from the call: it sounds in the first
    // frame stepped, about 0.017 s later, not inside the call.
    const double start = engine().time().time();
    car.Jump3();
    t.StepFrames(1);
    EXPECT_EQ(Shown(car), "Cars/DogCar2/Jump");
    // The hops start at about 0.02, 0.62 and 1.22 s, and a third full 0.6 s ends at about 1.82 s.
    // The two looks, at about 1.77 and 1.87 s, lie on either side of that moment.
    t.StepSeconds(1.75);
    EXPECT_EQ(Shown(car), "Cars/DogCar2/Jump");
    t.StepSeconds(0.1);
    EXPECT_EQ(Shown(car), "Cars/DogCar2/Driving");
    const auto jumps = engine().Get<platform::Audio>().recorder()->PlaysOf("jump");
    ASSERT_EQ(jumps.size(), 3u);
    EXPECT_NEAR(jumps[0].time - start, 1.0 / 60, 1e-3);
    EXPECT_NEAR(jumps[1].time - jumps[0].time, 0.6, 1.0 / 60);
    EXPECT_NEAR(jumps[2].time - jumps[1].time, 0.6, 1.0 / 60);
}

}  // namespace
