#pragma once

namespace platform {
class Engine;
class SceneTable;
}  // namespace platform

namespace menus {

void BuildMainMenu(platform::Engine& engine);
void BuildCarSelect(platform::Engine& engine);
void BuildThemeSelect(platform::Engine& engine);
void BuildLevelSelect(platform::Engine& engine);
void BuildMinigamesPage(platform::Engine& engine);
void BuildDailySpin(platform::Engine& engine);

// "MainMenu" 0, "CarSelect" 1, "ThemeSelect" 2, "LevelSelect" 3, "MinigamesPage" 4, "DailySpin" 5:
// the back key of a hub screen steps back by build index, so the first four are in the order it
// relies on.
void AddHubScenes(platform::SceneTable& table);

}  // namespace menus
