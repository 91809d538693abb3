/*
 * Turns a page number into a theme name, and that name into the forms that analytics and scene
 * loading expect.
 */
#include "menus/flow/themes.h"

#include <cctype>

namespace menus {

std::string_view ThemeName(int page) {
    // Page 6 gives "Park"; -1 and 7 both give "KidsRoom".
    if (page < 1 || page >= kThemeCount) return kThemeNames[0];
    return kThemeNames[page];
}

std::string ThemeAnalyticsValue(std::string_view themeName) {
    std::string value(themeName == "KidsRoom" ? std::string_view("Kids_Room") : themeName);
    // std::tolower is undefined for negative values, hence the unsigned cast.
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return value;
}

std::string LevelSceneName(std::string_view themeName, std::string_view levelNumber) {
    std::string name(themeName);
    name += "Level";
    name += levelNumber;
    return name;
}

}  // namespace menus
