#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/worker_pool.h"

namespace platform {

class RasterCache;
class Sprite;

// What making one raster needs, copied from its sprite so that a worker never touches the sprite.
struct RasterOrder {
    std::filesystem::path file;
    bool vector = false;
    int width = 0, height = 0;      // the raster's size; a bitmap is decoded at its own size
    std::uint64_t contentHash = 0;  // of the file, for the disk cache; 0 until known
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct MadeRaster {
    SurfacePtr surface;  // ARGB8888 of the size ordered; null when the file cannot be decoded
    bool opaque = false;
    bool rasterised = false;  // made from the SVG now, not read back from the disk cache
    float milliseconds = 0;   // what making it took
    std::uint64_t contentHash = 0;
    std::string error;  // SDL's reason when there is no surface
};

// Makes one raster on the calling thread: an SVG is read back from `disk` when it holds that size,
// else rasterised (stretched to the size ordered when its proportions differ); a bitmap is decoded.
// Safe on any thread; stores nothing.
MadeRaster MakeRaster(const RasterOrder& order, const RasterCache* disk);

// The sprite cache's raster making, shared by its sprites: rasters are made on worker threads
// (WorkerPool), and what an SVG took rasterising is stored in the disk cache afterwards, off the main
// thread, for later starts. A scene load orders every picture the scene draws and waits for them all
// at once (Display), so they are rasterised side by side instead of one after another.
//
// With `inBackground` (a window), a sprite that already has a raster of another size to stand in
// does not wait for one of a new size: it is ordered and drawn from the first frame after it is
// made. Without (headless runs, tests), a raster a frame lacks is made at once on the main thread,
// so that what is drawn never depends on the worker threads' timing.
//
// Where there are no worker threads (a browser page), what is ordered in the background is made in
// the frame that orders it (`inTheFrame`), and a camera's zoom would stall a frame on every new size
// of a large picture: a level's background took 25 ms each time at full speed, 100 ms on a processor
// slowed fourfold. There a sprite orders a new size while another stands in only when its last
// raster says the new one takes at most `longestInAFrameMs`; else the stand-in, stretched, serves
// until the next scene load prepares the size drawn then.
class RasterJobs {
  public:
    RasterJobs() = default;
    // Waits for the work in progress, stores included.
    ~RasterJobs() = default;
    RasterJobs(const RasterJobs&) = delete;
    RasterJobs& operator=(const RasterJobs&) = delete;

    bool inBackground = false;
    bool inTheFrame = !WorkerPool::kHasThreads;
    // The pixel format of the window a software renderer draws on (none otherwise): opaque pictures
    // are turned into it for their textures, which SDL then copies, stretched or not, as plain
    // pixels instead of converting every pixel of every copy.
    Uint32 opaqueFormat = SDL_PIXELFORMAT_UNKNOWN;
    // About what the frames of a level on a slow tablet have to spare, so that one sharper picture
    // costs at most a frame.
    float longestInAFrameMs = 12;

    // Where rasterised SVGs are kept between runs; null for nowhere.
    void SetDiskCache(std::shared_ptr<RasterCache> disk) { disk_ = std::move(disk); }

    // Starts making a raster for `sprite`, which hears of it through Sprite::Receive at the next
    // Collect or FinishAll (never when it is gone by then).
    void Start(const std::shared_ptr<Sprite>& sprite, RasterOrder order);
    // Makes a raster on this thread at once, waiting for nothing else started; what an SVG took
    // rasterising is stored on a worker.
    MadeRaster MakeNow(const RasterOrder& order);
    // Hands every raster finished so far to its sprite, and logs a first failure to store one.
    void Collect();
    // Waits for every raster started, helping on this thread, and hands them out.
    void FinishAll();
    // Rasters started and not handed out yet.
    int outstanding() const { return outstanding_; }

  private:
    // A copy of a raster just rasterised from its SVG goes to the disk cache, on a worker, once
    // nothing waited for is queued.
    void StoreLater(const std::shared_ptr<RasterCache>& disk, const MadeRaster& made);

    struct Finished {
        std::weak_ptr<Sprite> sprite;
        int width = 0, height = 0;
        MadeRaster made;
    };

    std::shared_ptr<RasterCache> disk_;
    std::mutex mutex_;
    std::vector<Finished> finished_;  // guarded by mutex_
    std::vector<Finished> handing_;   // the main thread's, reused
    int outstanding_ = 0;             // main thread only
    // Last, so that it goes first: the jobs it waits for still reach the members above.
    WorkerPool pool_;
};

}  // namespace platform
