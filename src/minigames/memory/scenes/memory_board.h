#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace minigames::memory {

// One arrangement of the cards on the table, in world units (the camera shows 10.8 units from top to
// bottom; 1 unit is 100 canvas reference units).
struct MemoryLayout {
    int columns = 0;
    int rows = 0;
    platform::Vector2 cardSize;
    platform::Vector2 spacing;  // between neighbouring cards' centres
    platform::Vector2 centre;   // of the grid, from the screen's centre
    // Half the width the layout needs, margins included; a narrower screen shows it scaled down.
    float halfWidth = 0;

    int cardCount() const { return columns * rows; }
};

struct MemoryLayouts {
    MemoryLayout fourByThree;
    MemoryLayout widescreen;
};

// Six pairs on every screen, below the back button's band. A 4:3 tablet (14.4 units across) gets
// cards of 2.9 × 2.4 units, 240 canvas units on their short side, well above a small finger's 160;
// wider screens get larger cards with more room between them.
inline constexpr MemoryLayouts kMemoryLayouts{
    .fourByThree = {.columns = 4,
                    .rows = 3,
                    .cardSize = {2.9f, 2.4f},
                    .spacing = {3.25f, 2.75f},
                    .centre = {0, -0.9f},
                    .halfWidth = 6.6f},
    .widescreen = {.columns = 4,
                   .rows = 3,
                   .cardSize = {3.2f, 2.65f},
                   .spacing = {3.6f, 2.9f},
                   .centre = {0, -1.0f},
                   .halfWidth = 7.2f},
};

// A holder of `layout.cardCount()` face-down cards in rows from the top-left, each a MemoryBlock with
// its cover, face and car slot, scaled down as a whole when the view is narrower than the layout.
platform::SceneObject& BuildBoard(platform::Engine& engine, std::string_view name, const MemoryLayout& layout,
                                  float viewHalfWidth);

}  // namespace minigames::memory
