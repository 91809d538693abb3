/*
 * Turns a sound file into an AudioClip, choosing the decoder by the file's ending. A WAV file is
 * read whole into memory, ParseWav walks its chunks and copies out the samples, and LoadWav wraps
 * the result in a shared clip. Any failure ends in a clip that has just its name, so callers get a
 * usable handle either way.
 */
#include "platform/audio/audio_clip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/base/log.h"

namespace platform {
namespace {

// Builds the number byte by byte, lowest first, so the result is the same on a machine of either
// byte order: 44 AC 00 00 (hex) gives 44100. The top byte is made unsigned before its shift, as a
// value of 0x80 or more would not fit a signed int.
std::uint32_t ReadU32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t ReadU16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

struct WavData {
    std::vector<std::int16_t> samples;
    int channels = 0;
    int sampleRate = 0;
};

// Returns the decoded data, or sets `error` to what is wrong.
std::optional<WavData> ParseWav(const std::vector<unsigned char>& bytes, std::string& error) {
    // The size test must come first: the two compares read up to byte 11.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    WavData wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + at;
        const std::uint32_t size = ReadU32(chunk + 4);
        const std::size_t body = at + 8;
        // Written as a subtraction so that a huge size cannot wrap around in a sum. The loop
        // condition keeps body within the file, so the difference is never negative.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below reach to byte 15 of the chunk.
            if (size < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            const unsigned char* f = bytes.data() + body;
            const std::uint16_t format = ReadU16(f);
            wav.channels = ReadU16(f + 2);
            wav.sampleRate = static_cast<int>(ReadU32(f + 4));
            const std::uint16_t bits = ReadU16(f + 14);
            if (format != 1 || bits != 16) {
                error = "only 16-bit PCM is supported";
                return std::nullopt;
            }
            if (wav.channels != 1 && wav.channels != 2) {
                error = "only mono or stereo is supported";
                return std::nullopt;
            }
            // A rate too large for an int turns negative in the cast above and is refused here
            // too.
            if (wav.sampleRate <= 0 || wav.sampleRate > 384000) {
                error = "bad sample rate";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The sample count below divides by the channel count, which is still 0 without a
            // format chunk.
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            // Rounds down to whole frames: 11 bytes of stereo are 5 samples, of which 4 are kept.
            const std::size_t count = size / 2 / wav.channels * wav.channels;
            wav.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                wav.samples[i] = static_cast<std::int16_t>(ReadU16(bytes.data() + body + 2 * i));
            }
            if (count == 0) {
                error = "no samples";
                return std::nullopt;
            }
            return wav;
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: a 5-byte body at
        // 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {}

AudioClipHandle AudioClip::Load(std::string name, const std::filesystem::path& file) {
    if (file.extension() == ".ogg") return LoadOggVorbis(std::move(name), file);
    return LoadWav(std::move(name), file);
}

AudioClipHandle AudioClip::LoadWav(std::string name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::Writef("Audio: cannot open sound file {}", file.string());
        return std::make_shared<AudioClip>(std::move(name));
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    std::optional<WavData> wav = ParseWav(bytes, error);
    if (!wav) {
        log::Writef("Audio: sound file {} cannot be used: {}", file.string(), error);
        return std::make_shared<AudioClip>(std::move(name));
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(wav->samples), wav->channels,
                                       wav->sampleRate);
}

}  // namespace platform
