/*
 * Chooses a voice from a car number and, separately, turns a voice into one call on the
 * SoundManager singleton.
 */
#include "core/sound/driver_voice.h"

#include "core/sound/sound_manager.h"

namespace core {

DriverVoice DriverVoiceOfCar(int carNumber) {
    switch (carNumber) {
        case 3:
            return DriverVoice::Puppy;
        case 5:
            return DriverVoice::BabyCat;
        case 7:
            return DriverVoice::ScaryCat;
        case 9:
            return DriverVoice::LadyCat;
        // Numbers outside 1 to 10 land here too, so car 0 or 11 gets a big dog.
        default:
            return DriverVoice::BigDog;
    }
}

void PlayDriverVoice(DriverVoice voice) {
    SoundManager* sounds = SoundManager::instance.get();
    // Without an installed manager the request is dropped, not queued.
    if (!sounds) return;
    // With no default case, a voice added to the enum stays silent until it gets a case here.
    switch (voice) {
        case DriverVoice::BigDog:
            sounds->PlayDogBigSound();
            break;
        case DriverVoice::Puppy:
            sounds->PlayDogPuppySound();
            break;
        case DriverVoice::BabyCat:
            sounds->PlayCatBabySound();
            break;
        case DriverVoice::ScaryCat:
            sounds->PlayCatScarySound();
            break;
        case DriverVoice::LadyCat:
            sounds->PlayCatLadySound();
            break;
    }
}

}  // namespace core
