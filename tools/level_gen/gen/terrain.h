#pragma once

#include <vector>

#include "gen/level.h"
#include "gen/random.h"
#include "gen/themes.h"

namespace level_gen {

// The steepest the drivable ground may be anywhere: tan 24 degrees, a degree inside the 25 the
// car is tuned for, so that rounding to two decimals cannot push a segment past it.
inline constexpr double kMaxGroundSlope = 0.445;
inline constexpr double kStartFlat = 15;
inline constexpr double kGroundBeforeStart = 22;
inline constexpr double kGroundAfterFinish = 32;
inline constexpr double kWallHeight = 6;

// The tallest hill (half the swing from crest to trough) that a level of a theme aims at.
double HillHeight(const ThemeStyle& theme, int level);

// The ground from kGroundBeforeStart before x = 0 to kGroundAfterFinish past the finish, a point
// per unit, flat over the first kStartFlat units and after the finish, with a wall at each end.
std::vector<Point> BuildGround(const ThemeStyle& theme, int level, double finish, Random& random);

}  // namespace level_gen
