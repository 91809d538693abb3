#pragma once

namespace platform {

// The screens are laid out for shapes from a 4:3 tablet to a 21:9 monitor; the widest bound is 43:18,
// the widest shape monitors sold as 21:9 really have (3440 x 1440), so none of them gets bars. A window or
// screen of another shape shows the game in the largest centred rectangle of the nearest allowed shape, with
// black bars beside it (pillarbox) or above and below it (letterbox).
inline constexpr int kNarrowestAspectWidth = 4, kNarrowestAspectHeight = 3;
inline constexpr int kWidestAspectWidth = 43, kWidestAspectHeight = 18;

// Pixels of the output, origin at its top-left corner.
struct DrawingArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const DrawingArea&) const = default;
};

// Where the game is drawn in an output of width × height pixels: all of it when its shape is
// allowed. Sizes are rounded down, so the area's shape never leaves the allowed range.
DrawingArea FitDrawingArea(int width, int height);

}  // namespace platform
