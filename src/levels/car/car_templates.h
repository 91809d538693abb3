#pragma once

#include <string>

namespace platform {
class Engine;
class Resources;
class SceneObject;
}  // namespace platform

namespace levels {

inline constexpr int kCarCount = 10;

// "Prefabs/Cars/DogCar1" ... "Prefabs/Cars/DogCar10".
std::string CarTemplatePath(int carNumber);

// Builds car `carNumber` (1 to 10) as a root object named "DogCar" + number: the body with its
// collector trigger, centre-of-mass marker, two wheels on wheel joints with their ground sensors,
// the driver's faces and the engine sound.
platform::SceneObject& BuildCar(platform::Engine& engine, int carNumber);

// Registers the ten car templates.
void RegisterCarTemplates(platform::Resources& resources);

}  // namespace levels
