#pragma once

#include <cstdint>
#include <filesystem>

namespace platform {

// Files that the game appends to run after run (its log, its analytics events) would otherwise grow
// for as long as a family keeps the game. Called before a run appends: once the file is larger than
// keepBytes it is moved aside to "<name>.old" (replacing an earlier one), so the next line starts a
// fresh file and at most about twice keepBytes stay on the disk.
void StartAfreshIfOutgrown(const std::filesystem::path& file, std::uintmax_t keepBytes);

}  // namespace platform
