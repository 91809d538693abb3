#pragma once

namespace core {

// The drivers' voices: the big dogs, the puppy and the three cats.
enum class DriverVoice { BigDog, Puppy, BabyCat, ScaryCat, LadyCat };

// The voice of the driver of car `carNumber` (1 to 10), wherever the car appears: the puppy drives
// car 3, the baby cat car 5, the scary cat car 7, the lady cat car 9, big dogs the others.
DriverVoice DriverVoiceOfCar(int carNumber);

// A driver that speaks (a level's car, a memory card's car, a washed car) carries its voice as four
// flags, isBigDog, isScaryCat, isBabyCat and isLadyCat. These set them for `voice` and read the voice
// back: the first flag set in the order big dog, scary cat, baby cat, lady cat; none set is a puppy.
template <typename Driver>
void SetDriverVoice(Driver& driver, DriverVoice voice) {
    driver.isBigDog = voice == DriverVoice::BigDog;
    driver.isScaryCat = voice == DriverVoice::ScaryCat;
    driver.isBabyCat = voice == DriverVoice::BabyCat;
    driver.isLadyCat = voice == DriverVoice::LadyCat;
}

template <typename Driver>
DriverVoice DriverVoiceOf(const Driver& driver) {
    if (driver.isBigDog) return DriverVoice::BigDog;
    if (driver.isScaryCat) return DriverVoice::ScaryCat;
    if (driver.isBabyCat) return DriverVoice::BabyCat;
    if (driver.isLadyCat) return DriverVoice::LadyCat;
    return DriverVoice::Puppy;
}

// One of the voice's clips at random, on the global sound singleton.
void PlayDriverVoice(DriverVoice voice);

}  // namespace core
