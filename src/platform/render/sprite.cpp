#include "platform/render/sprite.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/raster_cache.h"
#include "platform/render/raster_jobs.h"
#include "platform/render/svg_size.h"
#include "platform/scene/engine.h"
#include "platform/scene/resources.h"

namespace platform {
namespace {

// Enough for particles spread over several sizes without rasterising again every frame.
constexpr std::size_t kMaxRastersPerSprite = 8;
constexpr std::uint64_t kSettleFrames = 8;
// A size within this share of one the sprite has a raster of is drawn from that raster until it has
// been asked for a second in a row: a camera's slow zoom would otherwise rasterise a large background
// every few frames, for a difference of a pixel or two that nobody sees.
constexpr float kCloseShare = 0.01f;
constexpr std::uint64_t kSettleFramesWhenClose = 60;
constexpr int kMaxRasterPixels = 4096;
// A picture this many pixels or more, drawn for the first time, is rasterised at its exact size at
// once: a stand-in at the size bucket would cost as much again in time and memory, and most large
// pictures (backgrounds, menu art) never change size.
constexpr long kLargeRasterPixels = 256 * 256;
// A raster left undrawn for this many of the frames its sprite is drawn in (by the software
// renderer) is freed, so a zoom's passing sizes and a settled size's stand-in do not stay for the
// life of the sprite; a sprite out of sight keeps its rasters.
constexpr std::uint64_t kIdleFrames = 60;

bool IsClose(int have, int want) {
    return std::abs(have - want) <= kCloseShare * static_cast<float>(want);
}

}  // namespace

Sprite::Sprite(std::string path, std::filesystem::path file, Vector2 pixelSize, bool vector,
               std::shared_ptr<RasterJobs> jobs)
    : path_(std::move(path)),
      file_(std::move(file)),
      pixelSize_(pixelSize),
      vector_(vector),
      jobs_(std::move(jobs)) {}

Sprite::~Sprite() {
    DestroyTextures();
}

int Sprite::SizeBucket(float pixels) {
    if (!(pixels > 1)) return 1;
    if (pixels <= 64) return static_cast<int>(std::ceil(pixels / 8)) * 8;
    // Quarter-octave steps above 64 px: a zoom across a factor of two rasterises four times at most.
    const float steps = std::ceil(4 * std::log2(pixels / 64) - 1e-4f);
    const float size = std::max(pixels, 64 * std::exp2(steps / 4));
    return std::min(kMaxRasterPixels, static_cast<int>(std::ceil(size / 8)) * 8);
}

SDL_Texture* Sprite::TextureFor(SDL_Renderer* renderer, float width, float height) {
    // A bitmap is decoded once at its own size; the renderer scales it.
    const int w = vector_ ? SizeBucket(width) : static_cast<int>(pixelSize_.x);
    const int h = vector_ ? SizeBucket(height) : static_cast<int>(pixelSize_.y);
    return TextureOf(FindOrMake(w, h), renderer);
}

SDL_Texture* Sprite::ExactTextureFor(SDL_Renderer* renderer, int width, int height, std::uint64_t frame) {
    if (vector_) {
        if (Raster* raster = FindExact(width, height, frame)) return TextureOf(raster, renderer);
        if (WantsExact(width, height, frame)) return TextureOf(FindOrMake(width, height), renderer);
        if (Raster* close = FindClose(width, height)) return TextureOf(close, renderer);
        if (Raster* near = FindInBucket(width, height)) return TextureOf(near, renderer);
        // While a zoom goes on, no size settles: any raster stands in until one does.
        if (inBackground()) {
            if (Raster* any = Nearest(width, height)) return TextureOf(any, renderer);
        }
    }
    return TextureFor(renderer, static_cast<float>(width), static_cast<float>(height));
}

SDL_Surface* Sprite::ExactSurfaceFor(int width, int height, std::uint64_t frame) {
    if (!vector_) return nullptr;
    Raster* raster = FindExact(width, height, frame);
    if (!raster && WantsExact(width, height, frame)) {
        // A stand-in is drawn through a texture until the raster made in the background comes.
        if (inBackground() && !rasters_.empty()) {
            if (AffordsNewSize(width, height)) MakeLater(width, height);
        } else {
            raster = Make(width, height);
        }
    }
    // A raster already turned into a texture for the renderer keeps no surface; that texture serves.
    return raster ? raster->surface : nullptr;
}

void Sprite::Prepare(float width, float height, bool exact) {
    if (decodeFailed_) return;
    int w = static_cast<int>(pixelSize_.x), h = static_cast<int>(pixelSize_.y);
    if (vector_) {
        w = exact ? static_cast<int>(width) : SizeBucket(width);
        h = exact ? static_cast<int>(height) : SizeBucket(height);
    }
    if (w > 0 && h > 0 && !Find(w, h)) MakeLater(w, h);
}

Sprite::Raster* Sprite::FindExact(int width, int height, std::uint64_t frame) {
    if (frame != lastDrawnFrame_) {
        lastDrawnFrame_ = frame;
        const std::uint64_t now = ++drawnFrames_;
        std::erase_if(rasters_, [now](Raster& raster) {
            if (raster.lastFrame + kIdleFrames >= now) return false;
            Free(raster);
            return true;
        });
    }
    return Find(width, height);
}

Sprite::Raster* Sprite::FindInBucket(int width, int height) {
    const int bucketWidth = SizeBucket(static_cast<float>(width));
    const int bucketHeight = SizeBucket(static_cast<float>(height));
    for (Raster& raster : rasters_) {
        if (SizeBucket(static_cast<float>(raster.width)) == bucketWidth &&
            SizeBucket(static_cast<float>(raster.height)) == bucketHeight) {
            return Find(raster.width, raster.height);
        }
    }
    return nullptr;
}

bool Sprite::HasClose(int width, int height) const {
    return std::any_of(rasters_.begin(), rasters_.end(), [&](const Raster& raster) {
        return IsClose(raster.width, width) && IsClose(raster.height, height);
    });
}

Sprite::Raster* Sprite::FindClose(int width, int height) {
    for (const Raster& raster : rasters_) {
        if (IsClose(raster.width, width) && IsClose(raster.height, height)) {
            return Find(raster.width, raster.height);
        }
    }
    return nullptr;
}

bool Sprite::WantsExact(int width, int height, std::uint64_t frame) {
    const bool settled =
        Settled(width, height, frame, HasClose(width, height) ? kSettleFramesWhenClose : kSettleFrames);
    return settled || (rasters_.empty() && static_cast<long>(width) * height >= kLargeRasterPixels);
}

bool Sprite::Settled(int width, int height, std::uint64_t frame, std::uint64_t frames) {
    if (width == candidateWidth_ && height == candidateHeight_ && frame <= candidateLast_ + 1) {
        candidateLast_ = frame;
        return frame >= candidateSince_ + frames;
    }
    if (frame > candidateLast_) {
        // The first size asked for in a frame becomes the one watched.
        candidateWidth_ = width;
        candidateHeight_ = height;
        candidateSince_ = candidateLast_ = frame;
    }
    return false;
}

Sprite::Raster* Sprite::Find(int width, int height) {
    for (Raster& raster : rasters_) {
        if (raster.width == width && raster.height == height) {
            raster.lastUse = ++useClock_;
            raster.lastFrame = drawnFrames_;
            return &raster;
        }
    }
    return nullptr;
}

bool Sprite::inBackground() const {
    return jobs_ && jobs_->inBackground;
}

void Sprite::MakeLater(int width, int height) {
    const std::pair<int, int> size{width, height};
    if (decodeFailed_ || std::find(ordered_.begin(), ordered_.end(), size) != ordered_.end()) return;
    ordered_.push_back(size);
    RasterOrder order{file_, vector_, width, height, contentHash_};
    if (jobs_) {
        jobs_->Start(shared_from_this(), std::move(order));
    } else {
        Receive(width, height, MakeRaster(order, nullptr));
    }
}

bool Sprite::AffordsNewSize(int width, int height) const {
    if (!jobs_ || !jobs_->inTheFrame) return true;
    return millisecondsPerPixel_ * static_cast<float>(width) * static_cast<float>(height) <=
           jobs_->longestInAFrameMs;
}

Sprite::Raster* Sprite::Make(int width, int height) {
    if (decodeFailed_) return nullptr;
    const RasterOrder order{file_, vector_, width, height, contentHash_};
    // Made here rather than waited for, so nothing else being made in the background holds it up.
    Receive(width, height, jobs_ ? jobs_->MakeNow(order) : MakeRaster(order, nullptr));
    return Find(width, height);
}

Sprite::Raster* Sprite::FindOrMake(int width, int height) {
    if (Raster* raster = Find(width, height)) return raster;
    if (inBackground()) {
        if (Raster* standIn = Nearest(width, height)) {
            if (AffordsNewSize(width, height)) MakeLater(width, height);
            return standIn;
        }
    }
    return Make(width, height);
}

Sprite::Raster* Sprite::Nearest(int width, int height) {
    Raster* nearest = nullptr;
    long best = 0;
    for (Raster& raster : rasters_) {
        const long gap = std::labs(static_cast<long>(raster.width) - width) +
                         std::labs(static_cast<long>(raster.height) - height);
        if (!nearest || gap < best) {
            nearest = &raster;
            best = gap;
        }
    }
    return nearest ? Find(nearest->width, nearest->height) : nullptr;
}

void Sprite::Receive(int width, int height, MadeRaster made) {
    std::erase(ordered_, std::pair<int, int>{width, height});
    if (contentHash_ == 0) contentHash_ = made.contentHash;
    if (made.rasterised && made.surface) {
        millisecondsPerPixel_ = made.milliseconds / static_cast<float>(made.surface->w * made.surface->h);
    }
    if (!made.surface) {
        if (!decodeFailed_) log::Writef("Sprite {}: cannot draw {}: {}", path_, file_.string(), made.error);
        decodeFailed_ = true;
        return;
    }
    if (Find(width, height)) return;
    if (rasters_.size() >= kMaxRastersPerSprite) {
        auto oldest =
            std::min_element(rasters_.begin(), rasters_.end(),
                             [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
        Free(*oldest);
        rasters_.erase(oldest);
    }
    SDL_Surface* surface = made.surface.release();
    SDL_SetSurfaceBlendMode(surface, made.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(surface, 1);
    rasters_.push_back({width, height, surface, nullptr, ++useClock_, drawnFrames_, made.opaque});
}

SDL_Texture* Sprite::TextureOf(Raster* raster, SDL_Renderer* renderer) {
    if (!raster || !renderer) return nullptr;
    if (owner_ != renderer) {
        for (Raster& r : rasters_) {
            if (r.texture) SDL_DestroyTexture(r.texture);
            r.texture = nullptr;
        }
        owner_ = renderer;
    }
    if (!raster->texture && raster->surface) {
        SDL_Surface* pixels = raster->surface;
        const Uint32 windowFormat = jobs_ ? jobs_->opaqueFormat : Uint32{SDL_PIXELFORMAT_UNKNOWN};
        if (raster->opaque && windowFormat != Uint32{SDL_PIXELFORMAT_UNKNOWN} &&
            pixels->format->format != windowFormat) {
            if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, windowFormat, 0))
                pixels = converted;
        }
        raster->texture = SDL_CreateTextureFromSurface(renderer, pixels);
        if (pixels != raster->surface) SDL_FreeSurface(pixels);
        // Copying without blending is several times faster in software; fills and backgrounds are opaque.
        if (raster->texture) {
            SDL_SetTextureBlendMode(raster->texture,
                                    raster->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        // Textures drawn through the renderer keep no second copy of their pixels.
        SDL_FreeSurface(raster->surface);
        raster->surface = nullptr;
    }
    return raster->texture;
}

void Sprite::Free(Raster& raster) {
    if (raster.texture) SDL_DestroyTexture(raster.texture);
    if (raster.surface) SDL_FreeSurface(raster.surface);
    raster.texture = nullptr;
    raster.surface = nullptr;
}

void Sprite::DestroyTextures() {
    for (Raster& raster : rasters_) Free(raster);
    rasters_.clear();
    owner_ = nullptr;
}

std::size_t Sprite::rasterBytes() const {
    std::size_t bytes = 0;
    for (const Raster& raster : rasters_) bytes += static_cast<std::size_t>(raster.width) * raster.height * 4;
    return bytes;
}

SpriteCache::SpriteCache(const Resources& resources)
    : resources_(resources), jobs_(std::make_shared<RasterJobs>()) {
    // Once here, so that the worker threads decoding pictures never start the PNG loader themselves.
    IMG_Init(IMG_INIT_PNG);
}

void SpriteCache::SetDiskCacheFolder(const std::filesystem::path& folder) {
    auto disk = folder.empty() ? nullptr : std::make_shared<RasterCache>(folder);
    if (disk) disk->TrimTo(kDiskCacheBytes);
    jobs_->SetDiskCache(std::move(disk));
}

SpriteCache::~SpriteCache() {
    // What is still being made lands before the sprites go.
    jobs_->FinishAll();
    DestroyTextures();
}

SpriteCache& SpriteCache::Of(Engine& engine) {
    if (auto* cache = engine.TryGet<SpriteCache>()) return *cache;
    return engine.Provide(std::make_unique<SpriteCache>(engine.resources()));
}

SpriteHandle SpriteCache::Load(std::string_view path) {
    for (const SpriteHandle& sprite : sprites_) {
        if (sprite->path() == path) return sprite;
    }
    auto reportMissing = [&](std::string_view why) {
        if (std::find(missingLogged_.begin(), missingLogged_.end(), path) != missingLogged_.end()) return;
        missingLogged_.emplace_back(path);
        log::Writef("Sprite not found: {} ({})", path, why);
    };
    const auto file = resources_.FindSpriteFile(path);
    if (!file) {
        reportMissing("no .svg or .png under sprites/");
        return nullptr;
    }
    const bool vector = file->extension() == ".svg";
    Vector2 size;
    if (vector) {
        const auto natural = SvgFileNaturalSize(*file);
        if (!natural) {
            reportMissing("the SVG has no view box or size");
            return nullptr;
        }
        size = *natural;
    } else {
        SDL_Surface* image = IMG_Load(file->string().c_str());
        if (!image) {
            reportMissing(SDL_GetError());
            return nullptr;
        }
        size = {static_cast<float>(image->w), static_cast<float>(image->h)};
        SDL_FreeSurface(image);
    }
    sprites_.push_back(std::make_shared<Sprite>(std::string(path), *file, size, vector, jobs_));
    return sprites_.back();
}

void SpriteCache::ReleaseUnused() {
    std::erase_if(sprites_, [](const SpriteHandle& sprite) { return sprite.use_count() == 1; });
}

void SpriteCache::DestroyTextures() {
    for (const SpriteHandle& sprite : sprites_) sprite->DestroyTextures();
}

std::size_t SpriteCache::textureCount() const {
    std::size_t count = 0;
    for (const SpriteHandle& sprite : sprites_) count += sprite->textureCount();
    return count;
}

std::size_t SpriteCache::rasterBytes() const {
    std::size_t bytes = 0;
    for (const SpriteHandle& sprite : sprites_) bytes += sprite->rasterBytes();
    return bytes;
}

}  // namespace platform
