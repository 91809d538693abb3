/*
 * Turns the bytes of a RIFF/WAVE file into float samples by walking its chunks in order. The
 * format chunk has to come before the data chunk, since it says how the samples are stored. The
 * first data chunk ends the walk, and a file without one gives nullopt.
 */
#include "wav_reader.h"

#include <cstring>

namespace sound_synth_test {

namespace {

std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is widened to unsigned first, because as an int a value of 128 or more would be
    // shifted into the sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t Read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool Tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

std::optional<WavFile> ParseWav(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) return std::nullopt;
    // The stored size leaves out the 8 bytes of tag and size before it: a 44-byte file stores 36.
    if (Read32(bytes, 4) + 8 != bytes.size()) return std::nullopt;
    WavFile wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) return std::nullopt;
        if (Tag(bytes, at, "fmt ") && size >= 16) {
            wav.format = Read16(bytes, body);
            wav.channels = Read16(bytes, body + 2);
            wav.sampleRate = static_cast<int>(Read32(bytes, body + 4));
            wav.bitsPerSample = Read16(bytes, body + 14);
            const std::uint32_t blockAlign = Read16(bytes, body + 12);
            const std::uint32_t byteRate = Read32(bytes, body + 8);
            // The derived fields must agree with the basic ones: mono 16-bit at 44100 Hz needs a
            // blockAlign of 2 and a byteRate of 88200.
            if (blockAlign != static_cast<std::uint32_t>(wav.channels * wav.bitsPerSample / 8))
                return std::nullopt;
            if (byteRate != blockAlign * static_cast<std::uint32_t>(wav.sampleRate)) return std::nullopt;
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat || wav.bitsPerSample != 16 || size % 2 != 0) return std::nullopt;
            wav.samples.resize(size / 2);
            const std::uint8_t* data = bytes.data() + body;
            for (float& sample : wav.samples) {
                // The cast to int16_t restores the sign: bytes 00 80 make -32768 and so -1.0,
                // while 00 40 make 16384 and so 0.5.
                sample = static_cast<std::int16_t>(data[0] | (data[1] << 8)) / 32768.0f;
                data += 2;
            }
            return wav;
        }
        // Chunks start at even offsets, so an odd-sized one is followed by a padding byte that its
        // size leaves out.
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

}  // namespace sound_synth_test
