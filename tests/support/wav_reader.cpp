/*
 * Decodes 16-bit integer or 32-bit float WAVE data into interleaved floats, and offers helpers to
 * load a file and to mix its channels down. A typical path is ReadFileBytes, then ParseWav, then
 * Mono. ParseWav walks the chunks and settles the sample type at the format chunk, which must
 * therefore precede the data.
 */
#include "wav_reader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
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
    if (Read32(bytes, 4) + 8 != bytes.size()) return std::nullopt;
    WavFile wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Checked before any field is read, so the reads below stay inside the buffer even when a
        // chunk claims more than the file holds.
        if (body + size > bytes.size()) return std::nullopt;
        if (Tag(bytes, at, "fmt ") && size >= 16) {
            wav.format = Read16(bytes, body);
            wav.channels = Read16(bytes, body + 2);
            wav.sampleRate = static_cast<int>(Read32(bytes, body + 4));
            wav.bitsPerSample = Read16(bytes, body + 14);
            const std::uint32_t blockAlign = Read16(bytes, body + 12);
            const std::uint32_t byteRate = Read32(bytes, body + 8);
            if (blockAlign != static_cast<std::uint32_t>(wav.channels * wav.bitsPerSample / 8))
                return std::nullopt;
            if (byteRate != blockAlign * static_cast<std::uint32_t>(wav.sampleRate)) return std::nullopt;
            // The extensible layout names the sample type in the first two bytes of its sub-format.
            constexpr std::uint16_t kFloat = 3, kExtensible = 0xFFFE;
            // The 16-byte sub-format starts at offset 24 of the chunk, hence the minimum of 24 +
            // 16 = 40.
            if (wav.format == kExtensible && size < 40) return std::nullopt;
            const std::uint16_t type = wav.format == kExtensible ? Read16(bytes, body + 24) : wav.format;
            if (type != 1 && type != kFloat) return std::nullopt;
            // wav.format keeps the code as stored, even 0xFFFE; this flag tells how to decode.
            wav.floating = type == kFloat;
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) return std::nullopt;
            const bool pcm16 = !wav.floating && wav.bitsPerSample == 16;
            const bool float32 = wav.floating && wav.bitsPerSample == 32;
            if (!pcm16 && !float32) return std::nullopt;
            const std::size_t width = static_cast<std::size_t>(wav.bitsPerSample / 8);
            // A size that would end partway through a sample is refused: 10 bytes hold five 16-bit
            // samples but not a whole number of 32-bit ones.
            if (size % width != 0) return std::nullopt;
            wav.samples.resize(size / width);
            const std::uint8_t* data = bytes.data() + body;
            for (float& sample : wav.samples) {
                if (pcm16) {
                    sample = static_cast<std::int16_t>(data[0] | (data[1] << 8)) / 32768.0f;
                } else {
                    // memcpy because the data may not be aligned for a float. The bytes are taken
                    // in the machine's own order, which has to be little-endian like the file's.
                    std::memcpy(&sample, data, sizeof sample);
                }
                data += width;
            }
            return wav;
        }
        // An odd size is rounded up to the next even offset: a 5-byte chunk whose body starts at
        // 44 is followed by one at 50.
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

std::vector<float> Mono(const WavFile& wav) {
    // Guards the divisions below; a count of 0 can pass ParseWav when the block align and byte
    // rate are 0 as well.
    if (wav.channels <= 0) return {};
    // The division drops an incomplete last frame: 7 stereo samples give 3 mono ones. Each is a
    // plain mean, so 0.5 and -0.25 become 0.125.
    std::vector<float> mono(wav.samples.size() / wav.channels);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (int c = 0; c < wav.channels; ++c) sum += wav.samples[i * wav.channels + c];
        mono[i] = sum / wav.channels;
    }
    return mono;
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream-buffer iterators take the bytes unformatted, so whitespace is kept. On a file that
    // did not open, the two are equal at once and the vector is empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
