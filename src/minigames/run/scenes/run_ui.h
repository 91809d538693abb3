#pragma once

#include <vector>

namespace platform {
class Button;
class Engine;
class ParticleSystem;
class SceneObject;
class Text;
}  // namespace platform

namespace minigames::run {

// The run's screen over the road: the back button, the clock, the swipe hint, the coin counter and the
// completed panel with its stars, the chosen car, the time, the reward and the menu and replay buttons,
// the fireworks and the stars' sparkle. Everything the panel reveals is built hidden.
struct RunUi {
    platform::SceneObject* canvas = nullptr;
    platform::Button* backButton = nullptr;
    platform::Text* timerText = nullptr;
    platform::SceneObject* hand = nullptr;
    platform::SceneObject* coins = nullptr;  // child 0 the total, child 1 where coins land
    platform::SceneObject* endPanel = nullptr;
    std::vector<platform::SceneObject*> carPictures;  // entry n − 1 is car n
    std::vector<platform::SceneObject*> stars;
    platform::Text* panelTime = nullptr;
    platform::Text* reward = nullptr;
    platform::SceneObject* rewardCoin = nullptr;  // where the flying coins start
    platform::Button* menuButton = nullptr;
    platform::Button* replayButton = nullptr;
    platform::ParticleSystem* fireworks = nullptr;
    platform::ParticleSystem* sparkle = nullptr;
};

RunUi BuildRunUi(platform::Engine& engine, int coinBalance);

}  // namespace minigames::run
