#pragma once

namespace platform {
class Engine;
class SceneTable;
}  // namespace platform

namespace minigames::race {

// "RaceScene": three cars on three lanes from the countdown to the podium.
void BuildRaceScene(platform::Engine& engine);

// Adds "RaceScene" to the scene table.
void AddRaceScenes(platform::SceneTable& table);

}  // namespace minigames::race
