#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace menus {

// Everything on a grown-ups' screen sits on one page of this size in the middle of the screen, which
// fits a 4:3 screen whole; a wider one shows more of the calm background around it.
inline constexpr platform::Vector2 kGrownUpsPageSize{1400, 1040};
// Night-blue shade over a screen behind a grown-ups' panel: the screen is still there, but plainly out
// of play.
inline constexpr platform::Color kGrownUpsShade = platform::Color::Hex(0x1c2433, 0.72f);

struct GrownUpsScreen {
    platform::SceneObject& canvas;
    platform::SceneObject& page;
};
// A menu screen with the grown-ups' background, and the page with its title across the top. Its time
// is not the child's play, and left untouched for a minute it goes back to the screen stored under
// "LastScene".
GrownUpsScreen BeginGrownUpsScreen(platform::Engine& engine, std::string_view title);

}  // namespace menus
