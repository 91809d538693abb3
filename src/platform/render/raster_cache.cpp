/*
 * Keeps rasterised pictures as BMP files whose names carry the content hash and pixel size.
 * HashFile supplies the key and EntryFile turns it into the path that Load and Store share, so a
 * changed source file or another size simply misses. Load refreshes a file's write time, and
 * TrimTo relies on that time to remove the least recently used pictures first.
 */
#include "platform/render/raster_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/base/log.h"

namespace platform {

#ifdef __EMSCRIPTEN__

// A page's files live in memory, and only its data folder outlasts a visit, loaded whole from
// IndexedDB at every start: rasters kept there would cost more than they save.
std::filesystem::path RasterCache::DefaultFolder() {
    return {};
}

#else

std::filesystem::path RasterCache::DefaultFolder() {
    // Only an absolute path is accepted; an unset, empty or relative value falls through to HOME.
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
    std::uint64_t hash = 1469598103934665603ull;
    char buffer[16384];
    // The last, short read sets the stream's failure state but still delivers bytes, so gcount
    // keeps the tail in: 20000 bytes come as 16384 and then 3616.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            // Without the cast, bytes above 127 could be sign-extended and change the upper bits
            // of the hash.
            hash = (hash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
        }
    }
    return hash;
}

// Hash 0xab at 64 by 32 gives 00000000000000ab-64x32.bmp.
std::filesystem::path RasterCache::EntryFile(std::uint64_t hash, int width, int height) const {
    return folder_ / fmt::format("{:016x}-{}x{}.bmp", hash, width, height);
}

SDL_Surface* RasterCache::Load(std::uint64_t hash, int width, int height) const {
    const std::filesystem::path file = EntryFile(hash, width, height);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return nullptr;
    SDL_Surface* stored = SDL_LoadBMP(file.string().c_str());
    if (!stored) return nullptr;
    // Marks the picture as used, so trimming keeps it.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), error);
    // The conversion makes a new surface, so the loaded one is freed whether or not it succeeds.
    // The caller owns the result.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(stored, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(stored);
    // A file whose picture does not match the size in its name counts as a miss.
    if (surface && (surface->w != width || surface->h != height)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

void RasterCache::Store(std::uint64_t hash, SDL_Surface* surface) {
    const std::filesystem::path file = EntryFile(hash, surface->w, surface->h);
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // Written aside and renamed, so a reader never sees half a file.
    const std::filesystem::path partial = file.string() + ".part";
    bool stored = !error && SDL_SaveBMP(surface, partial.string().c_str()) == 0;
    if (stored) std::filesystem::rename(partial, file, error);
    stored = stored && !error;
    if (!stored && !failureLogged_) {
        failureLogged_ = true;
        // The error code is set when a filesystem step failed; otherwise the failure came from
        // SDL_SaveBMP and SDL holds the reason.
        log::Writef("Sprite cache {}: cannot store rasterised sprites: {}", folder_.string(),
                    error ? error.message() : std::string(SDL_GetError()));
    }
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
    for (const auto& item : std::filesystem::directory_iterator(folder_, error)) {
        const std::filesystem::path& file = item.path();
        if (!item.is_regular_file(error)) continue;
        if (file.extension() == ".part") {
            std::filesystem::remove(file, error);
        } else if (file.extension() == ".bmp") {
            const Entry entry{file, item.last_write_time(error), item.file_size(error)};
            if (error) continue;
            entries.push_back(entry);
            total += entry.bytes;
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    // The total drops only for files really removed. With a limit of 100 and sizes 60, 50 and 30
    // from the oldest on, removing the 60 leaves 80 and the loop stops.
    for (const Entry& entry : entries) {
        if (total <= maxBytes) break;
        if (std::filesystem::remove(entry.file, error)) total -= entry.bytes;
    }
}

}  // namespace platform
