#pragma once

#include <filesystem>
#include <string_view>

namespace bench_support {

// This program run's own folder under the system's temporary folder (its process id in the name, so
// that two runs side by side never share one), created on first use and removed with everything in
// it when the program ends.
const std::filesystem::path& ScratchFolder();

// The sub-folder `name` of the scratch folder, emptied: a data folder with no stored progress or page
// memory carried over from an earlier use, or a raster cache nothing has filled yet.
std::filesystem::path FreshFolder(std::string_view name);

// Points the user's cache folder ($XDG_CACHE_HOME) into the scratch folder, so that no user's raster
// cache is read or touched and the program's first scene load is a cold one.
void KeepUserCachesInScratchFolder();

}  // namespace bench_support
