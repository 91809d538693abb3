#pragma once

#include <set>
#include <string>
#include <vector>

#include "synth/clip.h"

namespace sound_synth_test {

// Generating every clip takes a moment; the tests share one generation.
const std::vector<sound_synth::Clip>& GeneratedClips();

// Every clip the sound singletons are authored with; the game maps these names to its clip fields.
const std::set<std::string>& ExpectedClipNames();

}  // namespace sound_synth_test
