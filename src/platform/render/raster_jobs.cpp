#include "platform/render/raster_jobs.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>

#include "platform/base/log.h"
#include "platform/render/raster_cache.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

constexpr Uint32 kAlpha = 0xff000000u;

Uint32* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

// Whether every pixel of an ARGB8888 surface is opaque. A picture that fills its view box is opaque
// but for the pixels of its last column and row that the view box's edge covers only in part, and
// those are made whole (`vector`): it is then drawn without blending, several times faster in
// software, and tiles side by side leave no seam where they meet.
bool MakeOpaque(SDL_Surface* surface, bool vector) {
    if (SDL_LockSurface(surface) != 0) return false;
    const int w = surface->w, h = surface->h;
    const int insideW = vector && w > 1 ? w - 1 : w, insideH = vector && h > 1 ? h - 1 : h;
    bool opaque = true;
    for (int y = 0; opaque && y < insideH; ++y) {
        const Uint32* row = Row(surface, y);
        opaque = std::all_of(row, row + insideW, [](Uint32 pixel) { return (pixel & kAlpha) == kAlpha; });
    }
    if (opaque) {
        for (int y = 0; y < h; ++y) Row(surface, y)[w - 1] |= kAlpha;
        Uint32* last = Row(surface, h - 1);
        for (int x = 0; x < w; ++x) last[x] |= kAlpha;
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

SDL_Surface* Decode(const RasterOrder& order) {
    const std::string file = order.file.string();
    if (!order.vector) return IMG_Load(file.c_str());
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, order.width, order.height);
    SDL_RWclose(source);
    return surface;
}

}  // namespace

MadeRaster MakeRaster(const RasterOrder& order, const RasterCache* disk) {
    const auto start = std::chrono::steady_clock::now();
    MadeRaster made;
    made.contentHash = order.contentHash;
    SDL_Surface* surface = nullptr;
    if (order.vector && disk) {
        if (made.contentHash == 0) made.contentHash = RasterCache::HashFile(order.file);
        if (made.contentHash != 0) surface = disk->Load(made.contentHash, order.width, order.height);
    }
    if (!surface) {
        surface = Decode(order);
        made.rasterised = order.vector;
        // In the software renderer's own pixel format, blending takes SDL's fast blitter.
        if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
            surface = converted;
        }
        // The rasteriser rounds a scaled size up: a pixel more than asked for is the rounding's sliver
        // past the view box, and is cut off rather than squeezed in, where it would leave the picture's
        // right and bottom edges see-through and a seam between tiles that touch.
        const int w = order.width, h = order.height;
        if (surface && order.vector && surface->w >= w && surface->w <= w + 1 && surface->h >= h &&
            surface->h <= h + 1 && (surface->w != w || surface->h != h)) {
            SDL_Surface* cropped = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
            if (cropped && SDL_BlitSurface(surface, nullptr, cropped, nullptr) != 0) {
                SDL_FreeSurface(cropped);
                cropped = nullptr;
            }
            SDL_FreeSurface(surface);
            surface = cropped;
        }
        // The rasteriser keeps the view box's proportions; a drawn size of other proportions is stretched.
        if (surface && order.vector && (surface->w != order.width || surface->h != order.height)) {
            SDL_Surface* stretched =
                SDL_CreateRGBSurfaceWithFormat(0, order.width, order.height, 32, SDL_PIXELFORMAT_ARGB8888);
            if (stretched && SDL_SoftStretchLinear(surface, nullptr, stretched, nullptr) != 0) {
                SDL_FreeSurface(stretched);
                stretched = nullptr;
            }
            SDL_FreeSurface(surface);
            surface = stretched;
        }
    }
    if (!surface) {
        made.error = SDL_GetError();
        return made;
    }
    made.opaque = MakeOpaque(surface, order.vector);
    made.surface.reset(surface);
    made.milliseconds =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    return made;
}

void RasterJobs::Start(const std::shared_ptr<Sprite>& sprite, RasterOrder order) {
    ++outstanding_;
    pool_.Submit([this, sprite = std::weak_ptr<Sprite>(sprite), order = std::move(order), disk = disk_] {
        Finished finished{sprite, order.width, order.height, MakeRaster(order, disk.get())};
        StoreLater(disk, finished.made);
        {
            std::lock_guard lock(mutex_);
            finished_.push_back(std::move(finished));
        }
        pool_.Notify();
    });
}

MadeRaster RasterJobs::MakeNow(const RasterOrder& order) {
    MadeRaster made = MakeRaster(order, disk_.get());
    StoreLater(disk_, made);
    return made;
}

void RasterJobs::StoreLater(const std::shared_ptr<RasterCache>& disk, const MadeRaster& made) {
    if (!disk || !made.rasterised || !made.surface || made.contentHash == 0) return;
    // The sprite may free or re-encode its surface at once; the disk gets a copy of its own.
    std::shared_ptr<SDL_Surface> copy(SDL_DuplicateSurface(made.surface.get()), SurfaceDeleter());
    if (!copy) return;
    pool_.SubmitLater([disk, copy, hash = made.contentHash] { disk->Store(hash, copy.get()); });
}

void RasterJobs::Collect() {
    {
        std::lock_guard lock(mutex_);
        handing_.swap(finished_);
    }
    outstanding_ -= static_cast<int>(handing_.size());
    for (Finished& finished : handing_) {
        if (auto sprite = finished.sprite.lock())
            sprite->Receive(finished.width, finished.height, std::move(finished.made));
    }
    handing_.clear();
    if (disk_) {
        if (const std::string failure = disk_->TakeFailure(); !failure.empty()) log::Write(failure);
    }
}

void RasterJobs::FinishAll() {
    if (outstanding_ == 0) return;
    pool_.HelpUntil([this] {
        std::lock_guard lock(mutex_);
        return static_cast<int>(finished_.size()) >= outstanding_;
    });
    Collect();
}

}  // namespace platform
