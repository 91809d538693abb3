#pragma once

#include <array>
#include <string_view>

namespace platform {

// The fixed sorting layers, back to front. A renderer's layer decides its place before its order in
// layer does. The three lanes of the minigames' road lie one in front of the other, nearest last.
inline constexpr std::array<std::string_view, 10> kSortingLayerNames = {
    "Background", "Parallax", "Default",    "Ground",     "Props",
    "Player",     "TopLane",  "MiddleLane", "BottomLane", "Foreground"};

// The index of a sorting layer by name; unknown names are "Default".
int SortingLayerIndex(std::string_view name);
std::string_view SortingLayerName(int index);

}  // namespace platform
