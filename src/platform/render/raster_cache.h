#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

namespace platform {

// Rasterised sprites kept on disk between runs, so a later start skips the SVG rasteriser. Entries
// are keyed by the SVG's content hash and the pixel size; each holds the picture's 32-bit pixels
// compressed with zlib, which for flat cartoon shapes is a fiftieth of their size or less and reads
// back faster than an uncompressed file. Load and Store may be called from several threads at once.
class RasterCache {
  public:
    explicit RasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // $XDG_CACHE_HOME/hillhop/sprites, else ~/.cache/hillhop/sprites; empty when neither is known,
    // and in a browser page, which keeps no rasters between visits.
    static std::filesystem::path DefaultFolder();
    // A content hash of the file (HashBytes); 0 when it cannot be read.
    static std::uint64_t HashFile(const std::filesystem::path& file);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path EntryFile(std::uint64_t hash, int width, int height) const;
    // The stored picture of that size (ARGB8888), or null when there is none or it does not read
    // back whole.
    SDL_Surface* Load(std::uint64_t hash, int width, int height) const;
    // Stores an ARGB8888 picture; failures only cost the next start its time.
    void Store(std::uint64_t hash, SDL_Surface* surface);
    // The first failure to store since the last call, naming the folder, for the log; else empty.
    std::string TakeFailure();
    // Keeps the folder under `maxBytes` by removing the pictures read or stored longest ago, any
    // half-written file a crash left behind and the uncompressed pictures of earlier versions; each
    // window size adds its own pictures.
    void TrimTo(std::uintmax_t maxBytes) const;

  private:
    std::filesystem::path folder_;
    std::mutex failureMutex_;
    std::string failure_;
    bool failureReported_ = false;  // one report per folder
};

}  // namespace platform
