#pragma once

namespace core {

// The drivers' voices: the big dogs, the puppy and the three cats.
enum class DriverVoice { BigDog, Puppy, BabyCat, ScaryCat, LadyCat };

// The voice of the driver of car `carNumber` (1 to 10), wherever the car appears: the puppy drives
// car 3, the baby cat car 5, the scary cat car 7, the lady cat car 9, big dogs the others.
DriverVoice DriverVoiceOfCar(int carNumber);

// The voice a driver's flags give: the first one set in the order big dog, scary cat, baby cat, lady
// cat; none set is a puppy.
DriverVoice DriverVoiceOf(bool isBigDog, bool isScaryCat, bool isBabyCat, bool isLadyCat);

// One of the voice's clips at random, on the global sound singleton.
void PlayDriverVoice(DriverVoice voice);

}  // namespace core
