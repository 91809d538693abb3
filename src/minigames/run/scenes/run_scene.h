#pragma once

namespace platform {
class Engine;
class Resources;
class SceneTable;
}  // namespace platform

namespace minigames::run {

// "RunScene": the road, the car holder with the chosen car, the screen over it and the
// RunGameplayController that runs it all.
void BuildRunScene(platform::Engine& engine);

void AddRunScenes(platform::SceneTable& table);
// The road objects' templates.
void RegisterRunTemplates(platform::Resources& resources);

}  // namespace minigames::run
