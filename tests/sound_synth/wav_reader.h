#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace sound_synth_test {

struct WavFile {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<float> samples;  // decoded 16-bit PCM, full scale 1.0
};

// Reads a canonical RIFF/WAVE file independently of the writer, so the test checks the bytes
// against the format rather than against our own encoder. Empty when the layout is wrong.
std::optional<WavFile> ParseWav(const std::vector<std::uint8_t>& bytes);

}  // namespace sound_synth_test
