#pragma once

#include <string>

namespace platform {
class Engine;
class Resources;
class SceneObject;
}  // namespace platform

namespace minigames::race {

// "Prefabs/RaceCars/RaceCar1" ... "Prefabs/RaceCars/RaceCar10": the side-view car models of the race and
// the run, one per car number, with the drivers and colours of the driving levels' cars.
std::string RaceCarTemplatePath(int carNumber);

// Builds model `carNumber` (1 to 10) as a root object named "RaceCar" + number, laid out as RaceCar
// describes. Its origin is the point under the middle of the car where the tyres meet the road. Its
// pictures draw in the "Player" sorting layer until a race puts them into their lane's.
platform::SceneObject& BuildRaceCarModel(platform::Engine& engine, int carNumber);

// Registers the ten model templates.
void RegisterRaceCarTemplates(platform::Resources& resources);

}  // namespace minigames::race
