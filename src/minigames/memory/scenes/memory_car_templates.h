#pragma once

#include <string>
#include <vector>

namespace platform {
class Resources;
}  // namespace platform

namespace minigames::memory {

// The cars on the cards, one family per game: the seven dogs of the driving levels, and six cats
// (the levels' three and three more). Each template path ends in the car's pair number, a digit of
// its own within its family, e.g. "Prefabs/Memory/DogCar10" (0) or "Prefabs/Memory/CatCar5" (5).
std::vector<std::string> DogCarTemplates();
std::vector<std::string> CatCarTemplates();

// Registers every template of both families. A car is its body (child 0, the picture that changes)
// and two wheels, about 3.2 × 2.4 world units around its origin; the card's slot scales it down.
void RegisterMemoryCarTemplates(platform::Resources& resources);

}  // namespace minigames::memory
