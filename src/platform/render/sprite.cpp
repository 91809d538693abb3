#include "platform/render/sprite.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/render/raster_cache.h"
#include "platform/render/svg_size.h"
#include "platform/scene/engine.h"
#include "platform/scene/resources.h"

namespace platform {
namespace {

// Enough for particles spread over several sizes without rasterising again every frame.
constexpr std::size_t kMaxRastersPerSprite = 8;
constexpr std::uint64_t kSettleFrames = 8;
constexpr int kMaxRasterPixels = 4096;
// A picture this many pixels or more, drawn for the first time, is rasterised at its exact size at
// once: a stand-in at the size bucket would cost as much again in time and memory, and most large
// pictures (backgrounds, menu art) never change size.
constexpr long kLargeRasterPixels = 256 * 256;
// A raster left undrawn for this many of the frames its sprite is drawn in (by the software
// renderer) is freed, so a zoom's passing sizes and a settled size's stand-in do not stay for the
// life of the sprite; a sprite out of sight keeps its rasters.
constexpr std::uint64_t kIdleFrames = 60;

bool IsOpaque(SDL_Surface* surface) {
    if (SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; opaque && y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & 0xff000000u) != 0xff000000u) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

}  // namespace

Sprite::Sprite(std::string path, std::filesystem::path file, Vector2 pixelSize, bool vector,
               std::shared_ptr<RasterCache> diskCache)
    : path_(std::move(path)),
      file_(std::move(file)),
      pixelSize_(pixelSize),
      vector_(vector),
      diskCache_(std::move(diskCache)) {}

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
    Raster* raster = Find(w, h);
    return TextureOf(raster ? raster : Add(w, h), renderer);
}

SDL_Texture* Sprite::ExactTextureFor(SDL_Renderer* renderer, int width, int height, std::uint64_t frame) {
    if (vector_) {
        if (Raster* raster = FindExact(width, height, frame)) return TextureOf(raster, renderer);
        if (WantsExact(width, height, frame)) return TextureOf(Add(width, height), renderer);
        if (Raster* near = FindInBucket(width, height)) return TextureOf(near, renderer);
    }
    return TextureFor(renderer, static_cast<float>(width), static_cast<float>(height));
}

SDL_Surface* Sprite::ExactSurfaceFor(int width, int height, std::uint64_t frame) {
    if (!vector_) return nullptr;
    Raster* raster = FindExact(width, height, frame);
    if (!raster && WantsExact(width, height, frame)) raster = Add(width, height);
    // A raster already turned into a texture for the renderer keeps no surface; that texture serves.
    return raster ? raster->surface : nullptr;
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

bool Sprite::WantsExact(int width, int height, std::uint64_t frame) {
    const bool settled = Settled(width, height, frame);
    return settled || (rasters_.empty() && static_cast<long>(width) * height >= kLargeRasterPixels);
}

bool Sprite::Settled(int width, int height, std::uint64_t frame) {
    if (width == candidateWidth_ && height == candidateHeight_ && frame <= candidateLast_ + 1) {
        candidateLast_ = frame;
        return frame >= candidateSince_ + kSettleFrames;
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

Sprite::Raster* Sprite::Add(int width, int height) {
    if (decodeFailed_) return nullptr;
    SDL_Surface* surface = Rasterise(width, height);
    if (!surface) return nullptr;
    if (rasters_.size() >= kMaxRastersPerSprite) {
        auto oldest =
            std::min_element(rasters_.begin(), rasters_.end(),
                             [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
        Free(*oldest);
        rasters_.erase(oldest);
    }
    const bool opaque = IsOpaque(surface);
    SDL_SetSurfaceBlendMode(surface, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(surface, 1);
    rasters_.push_back({width, height, surface, nullptr, ++useClock_, drawnFrames_, opaque});
    return &rasters_.back();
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
        raster->texture = SDL_CreateTextureFromSurface(renderer, raster->surface);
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

SDL_Surface* Sprite::Rasterise(int width, int height) {
    SDL_Surface* surface = nullptr;
    const std::string file = file_.string();
    if (vector_) {
        if (diskCache_ && contentHash_ == 0) contentHash_ = RasterCache::HashFile(file_);
        if (diskCache_ && contentHash_ != 0) {
            if (SDL_Surface* stored = diskCache_->Load(contentHash_, width, height)) return stored;
        }
        if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(source, width, height);
            SDL_RWclose(source);
        }
    } else {
        surface = IMG_Load(file.c_str());
    }
    // In the software renderer's own pixel format, blending takes SDL's fast blitter.
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    // The rasteriser rounds a scaled size up: a pixel more than asked for is the rounding's sliver past
    // the view box, and is cut off rather than squeezed in, where it would leave the picture's right
    // and bottom edges see-through and a seam between tiles that touch.
    if (surface && surface->w >= width && surface->w <= width + 1 && surface->h >= height &&
        surface->h <= height + 1 && (surface->w != width || surface->h != height)) {
        SDL_Surface* cropped = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        if (cropped && SDL_BlitSurface(surface, nullptr, cropped, nullptr) != 0) {
            SDL_FreeSurface(cropped);
            cropped = nullptr;
        }
        SDL_FreeSurface(surface);
        surface = cropped;
    }
    // The rasteriser keeps the view box's proportions; a drawn size of other proportions is stretched.
    if (surface && (surface->w != width || surface->h != height)) {
        SDL_Surface* stretched =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (stretched && SDL_SoftStretchLinear(surface, nullptr, stretched, nullptr) != 0) {
            SDL_FreeSurface(stretched);
            stretched = nullptr;
        }
        SDL_FreeSurface(surface);
        surface = stretched;
    }
    if (surface && vector_ && diskCache_ && contentHash_ != 0) diskCache_->Store(contentHash_, surface);
    if (!surface) {
        decodeFailed_ = true;
        log::Writef("Sprite {}: cannot draw {}: {}", path_, file, SDL_GetError());
    }
    return surface;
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

SpriteCache::SpriteCache(const Resources& resources) : resources_(resources) {}

void SpriteCache::SetDiskCacheFolder(const std::filesystem::path& folder) {
    diskCache_ = folder.empty() ? nullptr : std::make_shared<RasterCache>(folder);
    if (diskCache_) diskCache_->TrimTo(kDiskCacheBytes);
}

SpriteCache::~SpriteCache() {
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
    sprites_.push_back(std::make_shared<Sprite>(std::string(path), *file, size, vector, diskCache_));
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
