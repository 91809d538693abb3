#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "synth/dsp.h"

namespace sound_synth {

// A complete RIFF/WAVE file: mono, 44.1 kHz, 16-bit PCM. Samples are clamped to [-1, 1].
std::vector<std::uint8_t> EncodeWav(const Samples& samples);

// Writes EncodeWav(samples) to `path`; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Samples& samples);

}  // namespace sound_synth
