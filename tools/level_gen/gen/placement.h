#pragma once

#include <vector>

#include "gen/level.h"
#include "gen/random.h"
#include "gen/themes.h"

namespace level_gen {

// Keep-out zones around the start and the finish, measured from the prop's edges.
inline constexpr double kPropStartClearance = 12;
inline constexpr double kPropFinishClearance = 15;
inline constexpr double kPropSpacing = 25;
// tan 8 degrees: a prop on anything steeper would slide or roll away before the car comes.
inline constexpr double kPropMaxSlope = 0.1405;
inline constexpr double kBoneStartClearance = 10;

// A few props on level ground, spread along the way, at least kPropSpacing apart.
std::vector<Prop> PlaceProps(const ThemeStyle& theme, const Level& level, Random& random);

// Bones in little rows that follow the ground at the car's height, with one to three big bones
// ("Coin10"), some of them up where only a jump reaches. Keeps clear of the level's props.
std::vector<Bone> PlaceBones(const Level& level, Random& random);

}  // namespace level_gen
