#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace audio_test {

// Writes a 16-bit PCM WAV file; `bits` other than 16 write a header of that size for rejection tests.
void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int channels,
              int sampleRate, int bits = 16);
// A sine tone of the given length at 44.1 kHz, mono.
std::vector<std::int16_t> Tone(double seconds, double hertz = 440, double amplitude = 0.5);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace audio_test
