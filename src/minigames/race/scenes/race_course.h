#pragma once

#include <array>

#include "platform/base/math.h"

// The race course, in world units: three lanes one behind the other, seen side on by an orthographic
// camera whose view runs from 7.5 below to 7.5 above its height (y 0). The road picture's lanes are
// 4 deep; a car's tyres touch its lane 0.5 above the lane's lower edge.
namespace minigames::race::course {

inline constexpr float kCameraHalfHeight = 7.5f;
inline constexpr float kCameraDistance = 10;
// Before the race the camera shows the start spot a little left of the view's middle; the follow
// camera takes over from there.
inline constexpr float kCameraStartX = 3;

// Where each lane's cars roll, top lane first. A car is up to 2.4 tall and jumps 1.5, so with lanes 4
// apart a car at the top of its jump, the arrow over it before the start and the stars over a dizzy
// driver all stay below the tyres of the car in the lane above: nothing of one car covers another.
inline constexpr float kLaneSpacing = 4;
inline constexpr float kBottomLaneY = -6.875f;  // a binary fraction: a jump lands on it exactly
inline constexpr std::array<float, 3> kLaneY = {kBottomLaneY + 2 * kLaneSpacing, kBottomLaneY + kLaneSpacing,
                                                kBottomLaneY};
// The road picture's lower edge lies this far below the bottom lane's cars, just under the view.
inline constexpr float kRoadBottom = kLaneY[2] - 0.9f;
inline constexpr float kRoadTop = kRoadBottom + 13;

// Every car stands at the same spot before the race and drives to the finish line.
inline constexpr float kStartX = 0;
inline constexpr float kFinishX = 130;

// The obstacles of each lane before their random shift of up to 6 either way: 22 apart, so two
// neighbours never touch and a pick-up between them stays clear.
inline constexpr std::array<float, 5> kObstacleX = {16, 38, 60, 82, 104};

// Where the speed pick-ups end up once the race has spread them 80 × j units apart (j their order),
// each between two obstacles of its lane. The scene authors each 80 × j left of its spot.
struct PickupSpot {
    float x;
    int lane;
};
inline constexpr std::array<PickupSpot, 4> kPickups = {{{27, 2}, {49, 0}, {71, 1}, {93, 2}}};

// A car meets the road with a small box at its front bumper, low on its tyres; an obstacle with a
// small box at its foot. At its 2 units a second, a car covers 1.6 units during a jump and stays above
// an obstacle's box for about 1.5 of them, so both boxes are narrow enough to pass in that stretch.
inline constexpr platform::Vector2 kCarBoxSize{0.3f, 0.4f};
inline constexpr platform::Vector2 kCarBoxOffset{1.35f, 0.4f};
inline constexpr platform::Vector2 kObstacleBoxSize{0.3f, 0.5f};
inline constexpr platform::Vector2 kObstacleBoxOffset{0, 0.25f};
// The jump marker stands just ahead of its obstacle: a jump started as the bumper reaches it clears
// the obstacle at any speed a computer car cruises at, from 1 unit a second (half speed, far ahead of
// the player) to 3 (one and a half, far behind). The slowest car barely clears it, so the marker
// stands as close as the fastest allows.
inline constexpr float kJumpMarkerX = -0.26f;
inline constexpr platform::Vector2 kJumpMarkerSize{0.2f, 0.5f};

}  // namespace minigames::race::course
