#pragma once

#include <array>
#include <string>
#include <string_view>

#include "levels/car/car_templates.h"

namespace platform {
class Resources;
}

namespace levels {

// The eight bonus cars that the daily spin wheel gives for one ride, in the order of the wheel's
// segments. A name is what "OldCarSelected" stores and ends both of the car's template paths.
inline constexpr std::array<std::string_view, 8> kOldCarNames = {
    "OldTimer", "Tractor", "FireEngine", "IceCreamVan", "SteamTrain", "SchoolBus", "Bathtub", "Digger"};

// "Prefabs/OldCars/<name>": the drivable car.
std::string OldCarTemplatePath(std::string_view name);
// "Prefabs/OldCarsUI/<name>": the car's picture for a user-interface canvas.
std::string OldCarPictureTemplatePath(std::string_view name);

// The design of a bonus car; a name not in kOldCarNames is a programming error.
const CarDesign& OldCarDesign(std::string_view name);

// Registers both templates of each bonus car.
void RegisterOldCarTemplates(platform::Resources& resources);

}  // namespace levels
