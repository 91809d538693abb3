/*
 * Writes the sound files that audio tests read, putting numbers out byte by byte so that they are
 * little-endian, as WAV needs, whatever the machine's own order. The header states the format it
 * is told, even one the loader must refuse.
 */
#include "wav_files.h"

#include <cmath>
#include <fstream>

namespace audio_test {
namespace {

// Lowest byte first: 44100, which is 0xac44, goes out as 44 ac 00 00.
void Put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int channels,
              int sampleRate, int bits) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The 36 bytes between this field and the samples are 4 for WAVE, 24 for the fmt chunk and 8
    // for the data chunk's header; four samples give 36 + 8 = 44.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate * channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(out, static_cast<std::uint16_t>(bits));
    out.write("data", 4);
    Put32(out, dataBytes);
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
}

std::vector<std::int16_t> Tone(double seconds, double hertz, double amplitude) {
    const int count = static_cast<int>(seconds * 44100);
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i) {
        // An amplitude of 0.5 peaks near 16383; one above 1 would leave the 16-bit range.
        samples[i] =
            static_cast<std::int16_t>(amplitude * 32767 * std::sin(2 * 3.14159265358979 * hertz * i / 44100));
    }
    return samples;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace audio_test
