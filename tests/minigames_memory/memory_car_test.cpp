// The car on a card: which voice it greets in, and its pictures while it does.
#include "minigames/memory/game/memory_car.h"

#include <string>

#include "memory_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace {

using memory_testing::MemoryTest;
using minigames::memory::MemoryBlock;
using minigames::memory::MemoryCar;
using minigames::memory::MemoryGameplayManager;
using platform::Vector3;

// The four flags go onto the car as they stand, and clips is only the beginning of the expected
// clip name, since what follows it may vary.
struct Voice {
    const char* name;
    bool bigDog, scaryCat, babyCat, ladyCat;
    const char* clips;
};

class MemoryCarVoiceTest : public MemoryTest, public ::testing::WithParamInterface<Voice> {};

// The flags are ranked big dog, scary cat, baby cat, lady cat, and the first one set wins; with
// none set the puppy speaks. The last three cases set several flags at once to pin that order:
// baby and lady together give the baby's voice.
INSTANTIATE_TEST_SUITE_P(Flags, MemoryCarVoiceTest,
                         ::testing::Values(Voice{"None", false, false, false, false, "voice_dog_puppy_"},
                                           Voice{"BigDog", true, false, false, false, "voice_dog_big_"},
                                           Voice{"ScaryCat", false, true, false, false, "voice_cat_scary_"},
                                           Voice{"BabyCat", false, false, true, false, "voice_cat_baby_"},
                                           Voice{"LadyCat", false, false, false, true, "voice_cat_lady_"},
                                           Voice{"All", true, true, true, true, "voice_dog_big_"},
                                           Voice{"AllCats", false, true, true, true, "voice_cat_scary_"},
                                           Voice{"BabyAndLady", false, false, true, true, "voice_cat_baby_"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MemoryCarVoiceTest, TheFirstVoiceSetSpeaksAndOnlyIt) {
    Open();
    auto* car = engine().Instantiate("Prefabs/Memory/DogCar1")->GetComponent<MemoryCar>();
    const Voice voice = GetParam();
    // All four flags are written, the false ones too, so nothing the template set itself can
    // decide the voice.
    car->isBigDog = voice.bigDog;
    car->isScaryCat = voice.scaryCat;
    car->isBabyCat = voice.babyCat;
    car->isLadyCat = voice.ladyCat;
    // Sounds from opening the game are dropped, so the single play counted below is the greeting.
    sounds().Clear();
    car->PlayAnimation();
    ASSERT_EQ(sounds().plays().size(), 1u);
    EXPECT_TRUE(sounds().plays().front().clip.starts_with(voice.clips)) << sounds().plays().front().clip;
}

TEST_F(MemoryTest, TheActionPictureLastsAFrameAndASecondThenTheNormalOneReturns) {
    Open();
    auto& car = *engine().Instantiate("Prefabs/Memory/CatCar7")->GetComponent<MemoryCar>();
    const auto picture = [&] { return car.carBody->sprite()->path(); };
    // The cat template wears pictures from the DogCar7 folder, so the picture path cannot be
    // derived from the template's name.
    EXPECT_EQ(picture(), "Cars/DogCar7/Driving");
    car.PlayAnimation();
    // No frame runs between the call and this read, so the picture has to change within
    // PlayAnimation itself.
    const std::string action = picture();
    EXPECT_TRUE(action == "Cars/DogCar7/Gas" || action == "Cars/DogCar7/Jump" ||
                action == "Cars/DogCar7/Calm")
        << action;
    // One frame, then the 1 s wait begins.
    StepFrames(1 + 59);
    // After 60 frames the picture must still hold, and after 62 it must be back.
    EXPECT_EQ(picture(), action);
    StepFrames(2);
    EXPECT_EQ(picture(), "Cars/DogCar7/Driving");
}

}  // namespace
