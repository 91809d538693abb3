/*
 * Counts identical pictures drawn in a row and, once enough have matched, lets only every sixth
 * frame through until a different picture or Wake resets the count.
 */
#include "platform/render/still_frames.h"

#include <algorithm>

namespace platform {

bool StillFrames::ShouldDraw() {
    if (resting() && ++framesSinceDrawn_ < kRestingDrawInterval) return false;
    framesSinceDrawn_ = 0;
    return true;
}

void StillFrames::Drawn(std::uint64_t picture) {
    const bool same = drawnBefore_ && picture == last_;
    last_ = picture;
    drawnBefore_ = true;
    stillFrames_ = same ? std::min(stillFrames_ + 1, kStillFramesBeforeRest) : 0;
}

void StillFrames::Wake() {
    stillFrames_ = 0;
    framesSinceDrawn_ = 0;
}

}  // namespace platform
