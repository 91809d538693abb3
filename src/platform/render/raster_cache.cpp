/*
 * Keeps finished sprite pictures on disk as one compressed file each, named by content hash and
 * pixel size. A caller gets the hash from HashFile, tries Load, and on a miss makes the picture
 * itself and hands it to Store, which uses the same hash to build the same file name. Load treats
 * every mismatch as a miss. Store remembers its first failure under a mutex until TakeFailure
 * fetches it. TrimTo relies on file times, which Load renews, to drop the least recently used
 * pictures first. In a browser build Load and Store do nothing.
 */
#include "platform/render/raster_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

#include "platform/base/byte_hash.h"

namespace platform {
namespace {

constexpr const char* kExtension = ".raster";
// Earlier versions kept uncompressed pictures, many times the size.
constexpr const char* kEarlierExtension = ".bmp";
// Load rejects a file that starts with anything else, so a change to the layout of an entry needs
// a new value here to turn entries already on disk into misses.
constexpr char kMagic[4] = {'H', 'H', 'R', '1'};

// What an entry starts with; the zlib stream of width × height ARGB8888 pixels follows.
struct Header {
    // Written and read back as raw memory, 12 bytes in the machine's own byte order, so the order
    // and types of these fields are the file format.
    char magic[4];
    std::uint32_t width;
    std::uint32_t height;
};

}  // namespace

#ifdef __EMSCRIPTEN__

// A page's files live in memory, and only its data folder outlasts a visit, loaded whole from
// IndexedDB at every start: rasters kept there would cost more than they save.
std::filesystem::path RasterCache::DefaultFolder() {
    return {};
}

#else

std::filesystem::path RasterCache::DefaultFolder() {
    // Only an absolute path counts. An unset, empty or relative value falls through to HOME, which
    // is tested the same way.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "hillhop" / "sprites";
    }
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        return std::filesystem::path(home) / ".cache" / "hillhop" / "sprites";
    }
    return {};
}

#endif

std::uint64_t RasterCache::HashFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0;
    std::uint64_t hash = kByteHashStart;
    char buffer[16384];
    // The last read usually comes up short and fails, yet gcount still tells how many bytes
    // arrived, so they are hashed too. A file of 40000 bytes is taken as 16384, 16384 and 7232,
    // and the next read gives 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        hash = HashBytes(hash, buffer, static_cast<std::size_t>(in.gcount()));
    }
    return hash;
}

std::filesystem::path RasterCache::EntryFile(std::uint64_t hash, int width, int height) const {
    // The hash is padded to 16 hex digits: hash 255 at 64 by 32 pixels gives
    // 00000000000000ff-64x32.raster.
    return folder_ / fmt::format("{:016x}-{}x{}{}", hash, width, height, kExtension);
}

#ifdef __EMSCRIPTEN__

SDL_Surface* RasterCache::Load(std::uint64_t, int, int) const {
    return nullptr;
}

void RasterCache::Store(std::uint64_t, SDL_Surface*) {}

#else

// The caller owns the surface returned and frees it with SDL_FreeSurface. Each check that fails
// returns null, so a damaged entry costs no more than making the picture again.
SDL_Surface* RasterCache::Load(std::uint64_t hash, int width, int height) const {
    const std::filesystem::path file = EntryFile(hash, width, height);
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.magic, kMagic, sizeof header.magic) != 0 ||
        header.width != static_cast<std::uint32_t>(width) ||
        header.height != static_cast<std::uint32_t>(height)) {
        return nullptr;
    }
    // Four bytes a pixel: 100 by 50 pixels make 20000 bytes, the exact size the stream must unpack
    // to.
    const uLong pixelBytes = static_cast<uLong>(width) * static_cast<uLong>(height) * 4;
    std::error_code error;
    const std::uintmax_t fileBytes = std::filesystem::file_size(file, error);
    // Nothing, or more than the largest stream of that many pixels, is not one of ours.
    if (error || fileBytes <= sizeof header || fileBytes - sizeof header > compressBound(pixelBytes))
        return nullptr;
    const auto packedBytes = static_cast<uLong>(fileBytes - sizeof header);
    std::vector<Bytef> packed(packedBytes);
    if (!in.read(reinterpret_cast<char*>(packed.data()), static_cast<std::streamsize>(packedBytes)))
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // Goes in as the room available and comes out as the bytes written. A valid stream that is too
    // short still returns Z_OK, so the count is compared as well.
    uLongf unpacked = pixelBytes;
    const bool whole =
        surface->pitch == width * 4 &&
        uncompress(static_cast<Bytef*>(surface->pixels), &unpacked, packed.data(), packedBytes) == Z_OK &&
        unpacked == pixelBytes;
    // zlib fills the pixels as one unbroken run, which matches the surface only when its rows have
    // no padding; a padded surface counts as a miss.
    if (!whole) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // Marks the picture as used, so trimming keeps it.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), error);
    return surface;
}

void RasterCache::Store(std::uint64_t hash, SDL_Surface* surface) {
    const std::filesystem::path file = EntryFile(hash, surface->w, surface->h);
    std::string failure;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const uLong pixelBytes = static_cast<uLong>(surface->w) * static_cast<uLong>(surface->h) * 4;
    // The worst case zlib can need for this many bytes. compress2 takes it as the buffer's size
    // and replaces it with the size really used.
    uLongf packedBytes = compressBound(pixelBytes);
    const std::unique_ptr<Bytef[]> packed(new Bytef[packedBytes]);
    // Each branch sets the reason for giving up, and only the last one touches an entry's file.
    // The surface is only read here and stays the caller's.
    if (error) {
        failure = error.message();
    } else if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->pitch != surface->w * 4 ||
               SDL_MUSTLOCK(surface)) {
        failure = "not a plain ARGB8888 picture";
    } else if (compress2(packed.get(), &packedBytes, static_cast<const Bytef*>(surface->pixels), pixelBytes,
                         // A quarter smaller than the fastest level, for twice the time: stores are
                         // written on worker threads, and reading back costs little more.
                         Z_DEFAULT_COMPRESSION) != Z_OK) {
        failure = "cannot compress the pixels";
    } else {
        // Written aside and renamed, so a reader never sees half a file.
        const std::filesystem::path partial = file.string() + ".part";
        Header header;
        std::memcpy(header.magic, kMagic, sizeof header.magic);
        header.width = static_cast<std::uint32_t>(surface->w);
        header.height = static_cast<std::uint32_t>(surface->h);
        {
            // The inner block closes the stream before the rename below.
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(&header), sizeof header);
            out.write(reinterpret_cast<const char*>(packed.get()), static_cast<std::streamsize>(packedBytes));
            // A failed open or write leaves the stream in its failed state, so this one test after
            // the flush covers all the steps before it.
            if (!out.flush()) failure = "cannot write " + partial.filename().string();
        }
        // The partial file lies in the same folder as the entry, so the rename stays within one
        // file system and replaces an entry of that name.
        if (failure.empty()) std::filesystem::rename(partial, file, error);
        if (error) failure = error.message();
        // The message has been copied by now, so `error` can be reused, and a failed removal is
        // ignored.
        if (!failure.empty()) std::filesystem::remove(partial, error);
    }
    if (failure.empty()) return;
    std::lock_guard lock(failureMutex_);
    // Keeps the first failure only, and none once one has been taken, so a full disk does not fill
    // the log with a line for every sprite.
    if (failureReported_ || !failure_.empty()) return;
    failure_ = fmt::format("Sprite cache {}: cannot store rasterised sprites: {}", folder_.string(), failure);
}

#endif

std::string RasterCache::TakeFailure() {
    std::lock_guard lock(failureMutex_);
    if (failure_.empty()) return {};
    // Set only when a message is handed out; from then on Store records nothing more for this
    // object.
    failureReported_ = true;
    return std::exchange(failure_, {});
}

void RasterCache::TrimTo(std::uintmax_t maxBytes) const {
    struct Entry {
        std::filesystem::path file;
        std::filesystem::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code error;
    // A folder that cannot be opened gives an empty iteration, so a cache not yet created is
    // simply left alone.
    for (const auto& item : std::filesystem::directory_iterator(folder_, error)) {
        const std::filesystem::path& file = item.path();
        if (!item.is_regular_file(error)) continue;
        if (file.extension() == ".part" || file.extension() == kEarlierExtension) {
            std::filesystem::remove(file, error);
        } else if (file.extension() == kExtension) {
            const Entry entry{file, item.last_write_time(error), item.file_size(error)};
            if (error) continue;
            entries.push_back(entry);
            total += entry.bytes;
        }
    }
    // Oldest use first, by the write time that Store sets and Load renews.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& entry : entries) {
        if (total <= maxBytes) break;
        // Only a removal that worked lowers the total; after a failed one the loop goes on to the
        // next oldest. With 40, 30 and 50 bytes, oldest first, and a limit of 90, removing the 40
        // brings 120 down to 80 and the loop stops.
        if (std::filesystem::remove(entry.file, error)) total -= entry.bytes;
    }
}

}  // namespace platform
