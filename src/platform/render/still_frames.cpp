/*
 * Compares each reported picture with a kept copy and counts the identical ones in a row, which
 * decides how often ShouldDraw lets a frame through.
 */
#include "platform/render/still_frames.h"

#include <algorithm>
#include <cstring>

namespace platform {

bool StillFrames::ShouldDraw() {
    // The counter moves only while resting; with an interval of 6, five frames are skipped and the
    // sixth is drawn.
    if (resting() && ++framesSinceDrawn_ < kRestingDrawInterval) return false;
    framesSinceDrawn_ = 0;
    return true;
}

void StillFrames::Drawn(const void* pixels, int rowBytes, int height, int pitch) {
    const auto* rows = static_cast<const std::uint8_t*>(pixels);
    const std::size_t row = static_cast<std::size_t>(rowBytes);
    bool same = rowBytes == lastRowBytes_ && height == lastHeight_;
    if (!same) {
        last_.resize(row * static_cast<std::size_t>(height));
        lastRowBytes_ = rowBytes;
        lastHeight_ = height;
    }
    for (int y = 0; y < height; ++y) {
        std::uint8_t* kept = last_.data() + row * static_cast<std::size_t>(y);
        const std::uint8_t* drawn = rows + static_cast<std::ptrdiff_t>(pitch) * y;
        if (same && std::memcmp(kept, drawn, row) == 0) continue;
        // After the first differing row the rest are copied without comparing.
        same = false;
        std::memcpy(kept, drawn, row);
    }
    stillFrames_ = same ? std::min(stillFrames_ + 1, kStillFramesBeforeRest) : 0;
}

void StillFrames::Wake() {
    stillFrames_ = 0;
    framesSinceDrawn_ = 0;
}

}  // namespace platform
