#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace testing_support {

struct WavFile {
    int format = 0;  // 1 integer PCM, 3 floating point, 0xFFFE extensible (see `floating`)
    bool floating = false;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<float> samples;  // interleaved, full scale 1.0
};

// Reads a canonical RIFF/WAVE file independently of the writer, so the test checks the bytes
// against the format rather than against our own encoder: 16-bit integer or 32-bit floating-point
// samples, plain or in the extensible layout sound devices write. Empty when the layout is wrong.
std::optional<WavFile> ParseWav(const std::vector<std::uint8_t>& bytes);

// The channels averaged into one.
std::vector<float> Mono(const WavFile& wav);

// A file's bytes; empty when it cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file);

}  // namespace testing_support
