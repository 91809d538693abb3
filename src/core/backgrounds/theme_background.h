#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace platform {
class Engine;
}  // namespace platform

namespace core {

// The resource path of a world's picture: "ThemeBackgrounds/" + the world's name.
std::string ThemeBackgroundPath(std::string_view theme);

// The picture a minigame's background takes from the world stored under `key` (the minigames page
// stores it): empty when the stored world is the scene's own (`ownTheme`, also the default) or names
// no picture, and the scene keeps its own. The sprite cache loads only plain picture names, so no
// stored value can reach outside the pictures.
platform::SpriteHandle StoredMinigameBackground(platform::Engine& engine, std::string_view key,
                                                std::string_view ownTheme);

// The size a background of `pictureSize` is drawn at to cover a view of `viewSize` (both in world
// units) whole at any screen shape: never smaller than its own size, grown without stretching where
// the view is wider or taller, and cut at the view's edges.
platform::Vector2 CoveringSize(platform::Vector2 pictureSize, platform::Vector2 viewSize);

}  // namespace core
