#pragma once

#include <string_view>

// How the race's road objects are recognised and laid out: by their names, which the race gives the
// obstacles after their kind, and by the order of an obstacle's children.
namespace minigames::race::road {

inline constexpr std::string_view kStopObstacles[] = {"0", "2"};
inline constexpr std::string_view kMud = "1";
inline constexpr std::string_view kJumpMarker = "AITrigger";
inline constexpr std::string_view kFinishLine = "road-finish";
// Any other name is a speed pick-up.

// An obstacle's hit visuals come first among its children: child 0 shows when the player's car hits
// it, child 1 when a computer car does.
inline constexpr int kPlayerHitChild = 0;
inline constexpr int kComputerHitChild = 1;

}  // namespace minigames::race::road
