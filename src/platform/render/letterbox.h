#pragma once

namespace platform {

// The screens are laid out for shapes from a 4:3 tablet to a 21:9 monitor. A window or screen of
// another shape shows the game in the largest centred rectangle of the nearest allowed shape, with
// black bars beside it (pillarbox) or above and below it (letterbox).
inline constexpr int kNarrowestAspectWidth = 4, kNarrowestAspectHeight = 3;
inline constexpr int kWidestAspectWidth = 21, kWidestAspectHeight = 9;

// Pixels of the output, origin at its top-left corner.
struct DrawingArea {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const DrawingArea&) const = default;
};

// Where the game is drawn in an output of width × height pixels: all of it when its shape is
// allowed. Sizes are rounded down, so the area's shape never leaves the allowed range.
DrawingArea FitDrawingArea(int width, int height);

}  // namespace platform
