#pragma once

namespace platform {
class Engine;
class SceneTable;
}  // namespace platform

namespace menus {

// The grown-ups' screens, reached only through the parental gate, and the rest screen.
void BuildParentsPage(platform::Engine& engine);
void BuildMoreApps(platform::Engine& engine);
void BuildRestScreen(platform::Engine& engine);

// "ParentsPage", "MoreApps" and "RestScreen", after the hub screens.
void AddParentsAreaScenes(platform::SceneTable& table);

}  // namespace menus
