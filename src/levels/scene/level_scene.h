#pragma once

#include <array>
#include <string_view>

namespace platform {
class Engine;
class SceneTable;
}  // namespace platform

namespace levels {

// The seven worlds in the game's theme order.
inline constexpr std::array<std::string_view, 7> kLevelThemes = {"KidsRoom", "Beach", "Yard", "Streets",
                                                                 "Home",     "Farm",  "Park"};
inline constexpr int kLevelsPerTheme = 9;

// Builds the driving level `number` (1 to 9) of `theme` from its level and theme files. A missing or
// malformed file logs one line naming the file and the field, builds nothing and goes back to
// "LevelSelect".
void BuildLevelScene(platform::Engine& engine, std::string_view theme, int number);

// The 63 scenes "<Theme>Level<N>", theme by theme, levels 1 to 9.
void AddLevelScenes(platform::SceneTable& table);

// The world a level scene belongs to ("BeachLevel4" → "Beach"); empty for any other scene.
std::string_view LevelSceneTheme(std::string_view sceneName);

}  // namespace levels
