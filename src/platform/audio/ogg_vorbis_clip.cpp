/*
 * Decodes an Ogg Vorbis file into one run of interleaved 16-bit samples. The whole file is first
 * read into Bytes, and vorbisfile then pulls from it through Read, Seek and Tell, which share its
 * position. Once the stream is open, each way out of the loader passes through a guard that clears
 * the decoder.
 */
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"

namespace platform {
namespace {

// The file's bytes, read by the decoder through callbacks instead of a FILE of its own.
struct Bytes {
    std::vector<char> data;
    // Never past data.size(): Read advances by what it gave and Seek refuses to leave the data.
    // The subtraction in Read relies on this.
    std::size_t at = 0;
};

// Follows fread: the result counts items, not bytes, and 0 tells the decoder that the data has
// ended. With 10 bytes left, a request for 4096 items of size 1 returns 10.
std::size_t Read(void* into, std::size_t size, std::size_t count, void* source) {
    auto& bytes = *static_cast<Bytes*>(source);
    const std::size_t wanted = size * count;
    const std::size_t given = std::min(wanted, bytes.data.size() - bytes.at);
    std::memcpy(into, bytes.data.data() + bytes.at, given);
    bytes.at += given;
    return size ? given / size : 0;
}

// Follows fseek. A refused seek leaves the position as it was; the very end is allowed, because
// the decoder goes there to learn the length.
int Seek(void* source, ogg_int64_t offset, int whence) {
    auto& bytes = *static_cast<Bytes*>(source);
    const auto size = static_cast<ogg_int64_t>(bytes.data.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(bytes.at) : size;
    if (base + offset < 0 || base + offset > size) return -1;
    bytes.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long Tell(void* source) {
    return static_cast<long>(static_cast<Bytes*>(source)->at);
}

const char* Reason(long code) {
    switch (code) {
        case OV_ENOTVORBIS: return "not an Ogg Vorbis file";
        case OV_EBADHEADER: return "its Vorbis headers are damaged";
        case OV_EVERSION: return "an unknown Vorbis version";
        case OV_HOLE: return "the stream has a gap";
        case OV_EBADLINK: return "the stream is damaged";
        default: return "it cannot be decoded";
    }
}

// Passed to ov_read so that samples come in the machine's own byte order, as they are copied into
// int16 values unchanged.
constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;

}  // namespace

AudioClipHandle AudioClip::LoadOggVorbis(std::string name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::Writef("Audio: cannot open sound file {}", file.string());
        return std::make_shared<AudioClip>(std::move(name));
    }
    Bytes bytes{{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
    // Moves the name out, so it can be called once; each caller returns its result at once.
    const auto fail = [&](const char* reason) {
        log::Writef("Audio: sound file {} cannot be used: {}", file.string(), reason);
        return std::make_shared<AudioClip>(std::move(name));
    };

    OggVorbis_File vorbis;
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (const int opened = ov_open_callbacks(&bytes, &vorbis, nullptr, 0, callbacks); opened != 0) {
        return fail(Reason(opened));
    }
    // Made after a successful open, and declared after bytes and vorbis so that it runs while both
    // still exist.
    struct Closer {
        OggVorbis_File* file;
        ~Closer() { ov_clear(file); }
    } closer{&vorbis};

    const vorbis_info* format = ov_info(&vorbis, -1);
    if (!format || (format->channels != 1 && format->channels != 2)) return fail("only mono or stereo is supported");
    if (format->rate <= 0 || format->rate > 384000) return fail("bad sample rate");
    std::vector<std::int16_t> samples;
    // The total is just a hint to save reallocations; the loop below finds the real length.
    if (const ogg_int64_t frames = ov_pcm_total(&vorbis, -1); frames > 0) {
        samples.reserve(static_cast<std::size_t>(frames) * format->channels);
    }
    char buffer[8192];
    for (int section = 0;;) {
        const long got = ov_read(&vorbis, buffer, sizeof buffer, kBigEndian, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) return fail(Reason(got));
        const vorbis_info* now = ov_info(&vorbis, section);
        // Chained streams may differ from section to section, but a clip has a single rate and
        // channel count.
        if (!now || now->channels != format->channels || now->rate != format->rate) {
            return fail("its sample rate or channels change along the way");
        }
        // got counts bytes: 4096 of them add 2048 samples, starting at index at.
        const std::size_t at = samples.size();
        samples.resize(at + static_cast<std::size_t>(got) / 2);
        std::memcpy(samples.data() + at, buffer, static_cast<std::size_t>(got) / 2 * 2);
    }
    if (samples.empty()) return fail("no samples");
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), format->channels,
                                       static_cast<int>(format->rate));
}

}  // namespace platform
