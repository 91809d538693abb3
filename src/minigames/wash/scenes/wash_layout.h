#pragma once

#include "platform/base/math.h"

// Where things stand in the car wash, in world units (the car's own parts in its local units, which
// its scale enlarges). The car's origin is the world origin; the camera frames it from above and
// right, leaving room at the right edge for the tools.
namespace minigames::wash::layout {

inline constexpr platform::Vector3 kCameraPosition{1.2f, 0.8f, -10};
inline constexpr float kCameraHalfHeight = 5;
// The car art is 3.2 × 2.4 units, its wheels touching its bottom edge; on the stand it is 2.4 times that.
inline constexpr float kCarScale = 2.4f;
inline constexpr platform::Vector2 kCarArtSize{3.2f, 2.4f};
// Wheel centres and radius in the car's local units, from the art's pixels (75, 190), (245, 190), 50.
inline constexpr platform::Vector2 kWheelCentre{0.85f, -0.7f};
inline constexpr float kWheelRadius = 0.5f;
// The stand the wheels roll onto.
inline constexpr platform::Vector3 kStandPosition{0, -3.45f, 0};
inline constexpr platform::Vector2 kStandSize{11, 1.4f};
// The tools wait at this height; their x is set at the right edge of the view.
inline constexpr float kToolRestY = 0.2f;
// The background's size on a 16:9 screen, a little beyond the view on every side; wider screens
// draw it larger.
inline constexpr platform::Vector2 kBackgroundSize{22.4f, 12.6f};

}  // namespace minigames::wash::layout
