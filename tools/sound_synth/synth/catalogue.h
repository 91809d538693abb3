#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "synth/clip.h"

namespace sound_synth {

// Every clip of the game, finished and ready to write, in a fixed order.
std::vector<Clip> GenerateAllClips();

// Writes every clip as `<name>.wav` into `folder` (created when missing). Reports each failure on
// `errors`; true when all files were written.
bool WriteAllClips(const std::filesystem::path& folder, std::ostream& errors);

}  // namespace sound_synth
