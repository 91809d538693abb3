#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "gen/level.h"
#include "gen/themes.h"

namespace level_gen {

struct OutputFile {
    std::string path;  // relative to the levels folder, e.g. "BeachLevel3.json" or "themes/Beach.json"
    std::string text;
};

// One level, the same every time for the same theme and number.
Level GenerateLevel(const ThemeStyle& theme, int number);

std::string LevelText(const Level& level);
std::string ThemeText(const ThemeStyle& theme);

// Every level of every theme, then the theme files, in a fixed order.
std::vector<OutputFile> GenerateAllFiles();

// Writes every file under `folder` (created when missing). Reports each failure on `errors`; true
// when all files were written.
bool WriteAllFiles(const std::filesystem::path& folder, std::ostream& errors);

}  // namespace level_gen
