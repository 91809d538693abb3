#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace platform {

class Engine;
class RasterJobs;
class Resources;
struct MadeRaster;

// A picture loaded by resource path ("Cars/DogCar1/Calm"). It knows its natural size at once (the SVG
// view box or the PNG's pixels) and makes textures on demand: an SVG is rasterised at the pixel size
// it is drawn at, rounded up to a size bucket so that a slow zoom does not rasterise every frame; a
// few sizes are kept per sprite, and the software renderer's drawing drops sizes it stopped using.
// Rasters are made by the sprite cache's RasterJobs (raster_jobs.h), on this thread for a sprite made
// without one. Always held by a shared_ptr (SpriteHandle).
class Sprite : public std::enable_shared_from_this<Sprite> {
  public:
    static constexpr float kPixelsPerUnit = 100;

    Sprite(std::string path, std::filesystem::path file, Vector2 pixelSize, bool vector,
           std::shared_ptr<RasterJobs> jobs = nullptr);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& path() const { return path_; }
    const std::filesystem::path& file() const { return file_; }
    // Natural size in pixels and in world units (100 pixels to a unit).
    Vector2 pixelSize() const { return pixelSize_; }
    Vector2 worldSize() const { return pixelSize_ / kPixelsPerUnit; }
    bool isVector() const { return vector_; }

    // A texture to draw at about width × height pixels, made by `renderer`, rasterised at the size
    // bucket; null when the file cannot be decoded (logged once).
    SDL_Texture* TextureFor(SDL_Renderer* renderer, float width, float height);
    // For the software renderer, which copies quickly only at a picture's own size: a texture of
    // exactly width × height once that size has been drawn for several frames in a row (so a zoom in
    // progress does not rasterise every frame); until then a raster of the same size bucket. A large
    // picture drawn for the first time gets its exact size at once. `frame` counts frames.
    SDL_Texture* ExactTextureFor(SDL_Renderer* renderer, int width, int height, std::uint64_t frame);
    // Like ExactTextureFor, as a run-length encoded surface for blitting straight onto a software
    // target (several times faster than SDL's per-pixel blend); null until the size has settled (or,
    // for a large picture, at its first size).
    SDL_Surface* ExactSurfaceFor(int width, int height, std::uint64_t frame);
    // Orders the raster `TextureFor` (with `exact` false) or the software renderer's drawing (true)
    // will want for a drawing of width × height pixels, unless the sprite has it: for a scene about
    // to be drawn for the first time, whose pictures are then made together (RasterJobs::FinishAll).
    void Prepare(float width, float height, bool exact);
    // A raster ordered from the sprite's RasterJobs is made; a null surface means the file cannot be
    // decoded (logged once).
    void Receive(int width, int height, MadeRaster made);
    // The rasterising size for a drawn size in pixels: never smaller, in steps that grow with the size.
    static int SizeBucket(float pixels);
    std::size_t textureCount() const { return rasters_.size(); }
    // Pixel memory of the kept rasters, four bytes a pixel.
    std::size_t rasterBytes() const;
    // Frees every texture (the renderer is going away, or nothing draws this sprite any more).
    void DestroyTextures();

  private:
    struct Raster {
        int width = 0, height = 0;
        SDL_Surface* surface = nullptr;  // kept for direct blits only
        SDL_Texture* texture = nullptr;  // made when first drawn through the renderer
        std::uint64_t lastUse = 0;
        std::uint64_t lastFrame = 0;  // the last of the sprite's drawn frames it served
        bool opaque = false;          // drawn without blending
    };
    Raster* Find(int width, int height);
    // Find, for a drawing that knows its frame; the first call of a frame frees the idle rasters.
    Raster* FindExact(int width, int height, std::uint64_t frame);
    // A raster of another size in the same size bucket, to stand in while a size settles.
    Raster* FindInBucket(int width, int height);
    // A raster within kCloseShare of the size, which stands in for it longer (sprite.cpp).
    Raster* FindClose(int width, int height);
    bool HasClose(int width, int height) const;
    // Whether an exact size not rasterised yet should be now.
    bool WantsExact(int width, int height, std::uint64_t frame);
    // The raster of that size, made now (null when the file cannot be decoded).
    Raster* Make(int width, int height);
    // Orders the raster of that size, unless it is ordered already.
    void MakeLater(int width, int height);
    // Whether a raster of that size may be ordered while another stands in: always, but where it
    // would be made in this very frame (RasterJobs::inTheFrame) and take too long.
    bool AffordsNewSize(int width, int height) const;
    // The raster of that size when there is one; else, with rasters made in the background and one
    // of another size to stand in, that one while the size asked for is made; else one made now.
    Raster* FindOrMake(int width, int height);
    // The raster closest in size, or null when there is none.
    Raster* Nearest(int width, int height);
    bool inBackground() const;
    static void Free(Raster& raster);
    SDL_Texture* TextureOf(Raster* raster, SDL_Renderer* renderer);
    // Whether an exact size asked for now has been asked for in each of the last `frames` frames.
    bool Settled(int width, int height, std::uint64_t frame, std::uint64_t frames);

    std::string path_;
    std::filesystem::path file_;
    Vector2 pixelSize_;
    bool vector_ = false;
    bool decodeFailed_ = false;
    std::shared_ptr<RasterJobs> jobs_;
    std::uint64_t contentHash_ = 0;  // of the file, for the disk cache; 0 until a raster job knows it
    float millisecondsPerPixel_ = 0;  // what rasterising the last raster took; 0 until one was
    std::vector<std::pair<int, int>> ordered_;  // sizes ordered from jobs_ and not received yet
    SDL_Renderer* owner_ = nullptr;             // the renderer the textures belong to
    std::vector<Raster> rasters_;
    std::uint64_t useClock_ = 0;
    // Frames in which the software renderer drew this sprite, counted, and the last such frame.
    std::uint64_t drawnFrames_ = 0;
    std::uint64_t lastDrawnFrame_ = 0;
    // The exact size waiting to settle, and the frames it was first and last asked for.
    int candidateWidth_ = 0, candidateHeight_ = 0;
    std::uint64_t candidateSince_ = 0, candidateLast_ = 0;
};

using SpriteHandle = std::shared_ptr<Sprite>;

// The engine's loaded sprites, shared by path. Everything that draws a sprite keeps its handle; what
// nothing keeps is freed by ReleaseUnused (Engine::ReleaseUnusedResources reaches it through Display).
class SpriteCache {
  public:
    explicit SpriteCache(const Resources& resources);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The engine's cache, made on first use.
    static SpriteCache& Of(Engine& engine);

    // Null, with one log line per path naming it, when there is no such sprite.
    SpriteHandle Load(std::string_view path);
    // Frees the sprites (and their textures) that nothing outside the cache holds.
    void ReleaseUnused();
    // Frees every texture of every sprite; sprites stay and rasterise again when next drawn.
    void DestroyTextures();

    // Keeps rasterised SVGs in this folder across runs (RasterCache::DefaultFolder() for the game);
    // empty turns it off, as it is at first. The folder is trimmed to kDiskCacheBytes, the pictures
    // used longest ago going first.
    static constexpr std::uintmax_t kDiskCacheBytes = 256u << 20;
    void SetDiskCacheFolder(const std::filesystem::path& folder);
    // Every sprite's raster making (see RasterJobs).
    RasterJobs& rasterJobs() { return *jobs_; }
    const RasterJobs& rasterJobs() const { return *jobs_; }

    std::size_t spriteCount() const { return sprites_.size(); }
    std::size_t textureCount() const;
    std::size_t rasterBytes() const;

  private:
    const Resources& resources_;
    std::shared_ptr<RasterJobs> jobs_;
    std::vector<SpriteHandle> sprites_;
    std::vector<std::string> missingLogged_;
};

}  // namespace platform
