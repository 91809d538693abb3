#pragma once

#include <string>

#include "core/sound/driver_voice.h"
#include "levels/car/car_tuning.h"

namespace platform {
class Engine;
class Resources;
class SceneObject;
}  // namespace platform

namespace levels {

using core::DriverVoice;

// How a car handles. Every car shares the body and wheel geometry of car_tuning.h, which its
// pictures are drawn to; these are the numbers a car may set for itself. Masses in mass units,
// speeds in units per second, the suspension in hertz.
struct CarHandling {
    float bodyMass = car_tuning::kBodyMass;
    float wheelFriction = car_tuning::kWheelFriction;
    float suspensionHertz = car_tuning::kSuspensionHertz;
    float suspensionDamping = car_tuning::kSuspensionDamping;
    // CarControllerNew's speed limit for the drive.
    float maxSpeed = 5;
    // The engine sound's pitch range, from standing to the wheels' top speed.
    float minPitch = 1;
    float maxPitch = 2.4f;
};

// One car of the driving levels: its root object's name, its picture folder under the sprites
// ("Cars/DogCar3/" holds Gas, Jump, Calm, Driving, Wheel and Icon), its driver's voice, its handling.
struct CarDesign {
    std::string name;
    std::string artFolder;
    DriverVoice voice = DriverVoice::BigDog;
    CarHandling handling{};
};

// "Prefabs/Cars/DogCar1" ... "Prefabs/Cars/DogCar10".
std::string CarTemplatePath(int carNumber);

// The design of car `carNumber` (1 to 10).
CarDesign ChosenCarDesign(int carNumber);

// Builds a car as a root object named after the design: the body with its collector trigger,
// centre-of-mass marker, two wheels on wheel joints with their ground sensors, the driver's faces
// and the engine sound.
platform::SceneObject& BuildCar(platform::Engine& engine, const CarDesign& design);
platform::SceneObject& BuildCar(platform::Engine& engine, int carNumber);

// Registers the ten car templates.
void RegisterCarTemplates(platform::Resources& resources);

}  // namespace levels
