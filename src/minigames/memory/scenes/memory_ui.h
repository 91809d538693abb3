#pragma once

namespace platform {
class Button;
class Engine;
class RectTransform;
class SceneObject;
}  // namespace platform

namespace minigames::memory {

// What the memory game's canvas hands to its manager.
struct MemoryUi {
    platform::SceneObject* canvas = nullptr;
    platform::Button* backButton = nullptr;
    // The coin counter: child 0 the count, child 1 where flying coins land.
    platform::SceneObject* coinCollector = nullptr;
    // The reward bar's gold fill, 480 reference units wide: five coins of 96.
    platform::RectTransform* progressImage = nullptr;
};

// The canvas tagged "Canvas": the back button at the top-left, the coin counter at the top-right and
// the reward bar in the middle, where the cards were, for the finale.
MemoryUi BuildMemoryUi(platform::Engine& engine);

}  // namespace minigames::memory
