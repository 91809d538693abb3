#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>

namespace platform {

// Rasterised sprites kept on disk between runs, so a later start skips the SVG rasteriser. Entries
// are keyed by the SVG's content hash and the pixel size, stored as 32-bit BMP (quick to read back).
class RasterCache {
  public:
    explicit RasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // $XDG_CACHE_HOME/hillhop/sprites, else ~/.cache/hillhop/sprites; empty when neither is known,
    // and in a browser page, which keeps no rasters between visits.
    static std::filesystem::path DefaultFolder();
    // A content hash of the file (FNV-1a, 64 bits); 0 when it cannot be read.
    static std::uint64_t HashFile(const std::filesystem::path& file);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path EntryFile(std::uint64_t hash, int width, int height) const;
    // The stored picture of that size, or null.
    SDL_Surface* Load(std::uint64_t hash, int width, int height) const;
    // Stores a picture; failures only cost the next start its time (one log line per folder).
    void Store(std::uint64_t hash, SDL_Surface* surface);
    // Keeps the folder under `maxBytes` by removing the pictures read or stored longest ago, and any
    // half-written file a crash left behind; each window size adds its own pictures.
    void TrimTo(std::uintmax_t maxBytes) const;

  private:
    std::filesystem::path folder_;
    bool failureLogged_ = false;
};

}  // namespace platform
