#pragma once

#include "platform/base/math.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

namespace core {

// The coin badge, one for every screen that shows the coin count (the hub's pages and the four
// minigames): the picture "UI/CoinBadge", 360 × 140 canvas units, with child 0 the count (a Text, on
// the badge's right) and child 1 the point on its coin where flying coins land. `centre` is its
// place on the 1920 × 1080 layout, kept as a distance from the screen's top-right corner on screens
// of other shapes, so that a 4:3 screen never cuts its end off. It takes no taps.
platform::SceneObject& AddCoinBadge(platform::SceneObject& canvas, platform::Vector2 centre);

inline constexpr platform::Vector2 kCoinBadgeSize{360, 140};
// The `centre` that stands the badge `margin` canvas units in from the screen's top and right edges.
constexpr platform::Vector2 CoinBadgeCentreInTheCorner(float margin) {
    return {1920 - margin - kCoinBadgeSize.x / 2, 1080 - margin - kCoinBadgeSize.y / 2};
}

// The badge's count.
platform::Text& CoinBadgeCount(platform::SceneObject& badge);

}  // namespace core
