#pragma once

namespace core {

// The game's cars are numbered 1 to kCarCount: "SelectedCar" holds one of those numbers, and the car
// pages, the levels' cars, the race's and the run's car models and the wash's cars are numbered alike.
inline constexpr int kCarCount = 10;

}  // namespace core
