#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace platform {
class Engine;
class SceneObject;
class Transform;
}  // namespace platform

// The panels a game shows over its play (the levels' pause and completed panels, the minigames'
// pause), so that every pause looks and pops up alike. Canvas reference units (1920 × 1080).
namespace core {

inline constexpr platform::Vector2 kGamePanelSize{1000, 760};
inline constexpr float kGamePanelButtonSize = 200;
// The buttons stand this high above the card's bottom edge.
inline constexpr float kGamePanelButtonLift = 60;

// The dimmed screen behind a panel, over the whole canvas (shown and hidden by its owner).
platform::SceneObject& BuildPanelOverlay(platform::Engine& engine, platform::Transform& canvas);
// A card in the middle of the screen with the picture `sprite`, popping up when its animator plays.
platform::SceneObject& BuildGamePanel(platform::Engine& engine, std::string name, platform::Transform& canvas,
                                      std::string_view sprite);
// Shows or hides the dimmed screen and the panel over it; shown, the panel pops up. Either may be
// missing.
void ShowGamePanel(platform::SceneObject* overlay, platform::SceneObject* panel, bool shown);
// A round button standing on the card's bottom, its middle `offsetX` from the card's middle.
platform::SceneObject& AddGamePanelButton(platform::Engine& engine, std::string name,
                                          platform::SceneObject& panel, float offsetX, float size,
                                          std::string_view sprite);

}  // namespace core
