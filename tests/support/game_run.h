#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "temp_dir.h"

namespace testing_support {

// The data folder for runs of the game's executable: "data" in `work`, created, with `integers` stored
// in its settings beforehand, as an earlier day's play would have left them.
std::filesystem::path MakeDataFolder(
    const TempDir& work, std::initializer_list<std::pair<std::string_view, std::int32_t>> integers = {});

// The game's `executable` run headless on `dataDir` with `arguments`: what it printed on its standard
// output, where the autopilot reports. Its log on stderr is dropped.
std::string RunHeadless(const std::filesystem::path& executable, const std::filesystem::path& dataDir,
                        const std::string& arguments);

}  // namespace testing_support
