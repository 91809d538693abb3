/*
 * Fits the largest centred rectangle of an allowed shape into the output by shortening the side
 * that is too long.
 */
#include "platform/render/letterbox.h"

#include <algorithm>
#include <cstdint>

namespace platform {

DrawingArea FitDrawingArea(int width, int height) {
    const std::int64_t w = std::max(1, width), h = std::max(1, height);
    std::int64_t fitW = w, fitH = h;
    // Cross-multiplied to avoid fractions, in 64 bits against overflow. 1000 x 1000 gives 3000 <
    // 4000, so the height becomes 750.
    if (w * kNarrowestAspectHeight < h * kNarrowestAspectWidth) {
        fitH = std::max<std::int64_t>(1, w * kNarrowestAspectHeight / kNarrowestAspectWidth);
    } else if (w * kWidestAspectHeight > h * kWidestAspectWidth) {
        fitW = std::max<std::int64_t>(1, h * kWidestAspectWidth / kWidestAspectHeight);
    }
    return {static_cast<int>((w - fitW) / 2), static_cast<int>((h - fitH) / 2), static_cast<int>(fitW),
            static_cast<int>(fitH)};
}

}  // namespace platform
