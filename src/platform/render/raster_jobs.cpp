#include "platform/render/raster_jobs.h"

#include <SDL2/SDL_image.h>

#include "platform/base/log.h"
#include "platform/render/raster_cache.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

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
    made.opaque = IsOpaque(surface);
    made.surface.reset(surface);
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
