#include "platform/render/sprite.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/render/svg_size.h"
#include "platform/scene/engine.h"
#include "platform/scene/resources.h"

namespace platform {
namespace {

constexpr std::size_t kMaxRastersPerSprite = 3;
constexpr int kMaxRasterPixels = 4096;

}  // namespace

Sprite::Sprite(std::string path, std::filesystem::path file, Vector2 pixelSize, bool vector)
    : path_(std::move(path)), file_(std::move(file)), pixelSize_(pixelSize), vector_(vector) {}

Sprite::~Sprite() { DestroyTextures(); }

int Sprite::SizeBucket(float pixels) {
    if (!(pixels > 1)) return 1;
    if (pixels <= 64) return static_cast<int>(std::ceil(pixels / 8)) * 8;
    // Quarter-octave steps above 64 px: a zoom across a factor of two rasterises four times at most.
    const float steps = std::ceil(4 * std::log2(pixels / 64) - 1e-4f);
    const float size = std::max(pixels, 64 * std::exp2(steps / 4));
    return std::min(kMaxRasterPixels, static_cast<int>(std::ceil(size / 8)) * 8);
}

SDL_Texture* Sprite::TextureFor(SDL_Renderer* renderer, float width, float height) {
    if (decodeFailed_ || !renderer) return nullptr;
    if (owner_ != renderer) {
        DestroyTextures();
        owner_ = renderer;
    }
    // A bitmap is decoded once at its own size; the renderer scales it.
    const int w = vector_ ? SizeBucket(width) : static_cast<int>(pixelSize_.x);
    const int h = vector_ ? SizeBucket(height) : static_cast<int>(pixelSize_.y);
    ++useClock_;
    for (Raster& raster : rasters_) {
        if (raster.width == w && raster.height == h) {
            raster.lastUse = useClock_;
            return raster.texture;
        }
    }
    SDL_Texture* texture = Rasterise(renderer, w, h);
    if (!texture) return nullptr;
    if (rasters_.size() >= kMaxRastersPerSprite) {
        auto oldest = std::min_element(rasters_.begin(), rasters_.end(),
                                       [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
        SDL_DestroyTexture(oldest->texture);
        rasters_.erase(oldest);
    }
    rasters_.push_back({w, h, texture, useClock_});
    return texture;
}

SDL_Texture* Sprite::Rasterise(SDL_Renderer* renderer, int width, int height) {
    SDL_Surface* surface = nullptr;
    const std::string file = file_.string();
    if (vector_) {
        if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(source, width, height);
            SDL_RWclose(source);
        }
    } else {
        surface = IMG_Load(file.c_str());
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        decodeFailed_ = true;
        log::Writef("Sprite {}: cannot draw {}: {}", path_, file, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void Sprite::DestroyTextures() {
    for (Raster& raster : rasters_) SDL_DestroyTexture(raster.texture);
    rasters_.clear();
    owner_ = nullptr;
}

SpriteCache::~SpriteCache() { DestroyTextures(); }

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
    sprites_.push_back(std::make_shared<Sprite>(std::string(path), *file, size, vector));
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

}  // namespace platform
