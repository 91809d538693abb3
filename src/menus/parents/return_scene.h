#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace menus {

// The screens behind the parental gate, which no back button may lead to.
inline constexpr std::array<std::string_view, 2> kGrownUpsScenes = {"ParentsPage", "MoreApps"};

// Where a back button goes: the scene stored under `key` (`fallback` when there is none). A stored
// name that is no scene of the game, or one of the grown-ups' screens, leads to the main menu, with
// one log line: a back button loads only what a child may reach.
std::string ReturnScene(const platform::Engine& engine, std::string_view key, std::string_view fallback);

}  // namespace menus
