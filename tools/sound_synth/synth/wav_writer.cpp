/*
 * Turns float samples into a WAV file image in memory and writes that image to disk. EncodeWav
 * sizes the buffer first, then ByteCursor fills it strictly front to back, header before samples,
 * so the order of the Put calls is the file layout.
 */
#include "synth/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace sound_synth {

namespace {

// Little-endian writer over a buffer sized in advance.
class ByteCursor {
  public:
    // Does not own the buffer and has no end to check against; the caller must have sized it for
    // everything that is put.
    explicit ByteCursor(std::uint8_t* at) : at(at) {}
    void Put16(std::uint32_t value) {
        *at++ = static_cast<std::uint8_t>(value & 0xFF);
        *at++ = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    }
    void Put32(std::uint32_t value) {
        Put16(value & 0xFFFF);
        // The low half goes first, which keeps the whole value little-endian.
        Put16(value >> 16);
    }
    void PutTag(const char (&tag)[5]) {
        // The array holds five characters, but the closing zero is not part of a tag.
        std::memcpy(at, tag, 4);
        at += 4;
    }

  private:
    std::uint8_t* at;
};

constexpr std::uint32_t kHeaderBytes = 44;

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Samples& samples) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
    ByteCursor cursor(out.data());
    cursor.PutTag("RIFF");
    // This size leaves out the tag and the size field itself, hence the 8. For 100 samples it is
    // 44 - 8 + 200 = 236 in a file of 244 bytes.
    cursor.Put32(kHeaderBytes - 8 + dataBytes);
    cursor.PutTag("WAVE");
    cursor.PutTag("fmt ");
    cursor.Put32(16);
    cursor.Put16(1);  // PCM
    cursor.Put16(kChannels);
    cursor.Put32(kSampleRate);
    cursor.Put32(kSampleRate * kChannels * kBytesPerSample);
    cursor.Put16(kChannels * kBytesPerSample);
    cursor.Put16(16);
    cursor.PutTag("data");
    cursor.Put32(dataBytes);
    for (float s : samples) {
        // Clamping comes before scaling, so loud samples flatten at the limit instead of wrapping
        // to the opposite sign. Full scale maps to 32767 and -32767.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        cursor.Put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }
    return out;
}

bool WriteWav(const std::filesystem::path& path, const Samples& samples) {
    const std::vector<std::uint8_t> bytes = EncodeWav(samples);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace sound_synth
