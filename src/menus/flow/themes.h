#pragma once

#include <array>
#include <string>
#include <string_view>

// The seven worlds in theme-screen page order. A theme's name is stored as the chosen theme, begins
// its level scenes' names and names its picture under "ThemeBackgrounds/".
namespace menus {

inline constexpr std::array<std::string_view, 7> kThemeNames = {"KidsRoom", "Beach", "Yard", "Streets",
                                                                "Home",     "Farm",  "Park"};
inline constexpr int kThemeCount = static_cast<int>(kThemeNames.size());

// The theme of a page; a page outside the table reads as the first world.
std::string_view ThemeName(int page);
// The name in lower case, with "KidsRoom" reading as "kids_room".
std::string ThemeAnalyticsValue(std::string_view themeName);
// "BeachLevel9": the scene of a level number given as text.
std::string LevelSceneName(std::string_view themeName, std::string_view levelNumber);

}  // namespace menus
