#pragma once

#include <string>

namespace platform {
class Engine;
class Resources;
class SceneObject;
}  // namespace platform

namespace minigames::wash {

// "Prefabs/WashingCars/DogCar1" ... "Prefabs/WashingCars/DogCar10": the ten cars as they stand on the
// wash stand.
std::string WashCarTemplatePath(int carNumber);

// Car `carNumber` (1 to 10) for the wash: its CarHolderWashing, animator and engine sound, and its
// children in the order the wash finds them: 0 the dirt overlay, 1 the body (outline collider, water
// drops, shine and comb sparkles, wheels), 2 the ten spawn points, 3 the foam spots, 4 the fireworks.
platform::SceneObject& BuildWashCar(platform::Engine& engine, int carNumber);

// Registers the ten washable cars.
void RegisterWashTemplates(platform::Resources& resources);

}  // namespace minigames::wash
