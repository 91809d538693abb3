#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace level_files_test {

// Everything wrong with a level, one readable line each; empty when the level is sound. `theme` is
// the level's theme file, whose prop table the props are checked against.
std::vector<std::string> CheckLevel(const nlohmann::json& level, const nlohmann::json& theme);

// Everything wrong with a theme file; sprites are looked up as <spriteDir>/<path>.svg.
std::vector<std::string> CheckTheme(const nlohmann::json& theme, const std::filesystem::path& spriteDir);

// The file parsed, or a discarded value when it cannot be read or parsed.
nlohmann::json ReadJson(const std::filesystem::path& path);

// The height of a ground polyline of [x, y] pairs at x.
double HeightAt(const nlohmann::json& ground, double x);

}  // namespace level_files_test
