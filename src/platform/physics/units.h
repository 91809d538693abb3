#pragma once

#include <box2d/b2_math.h>

#include "platform/base/math.h"

namespace platform::physics_units {

// The game and Box2D share lengths (1 unit = 1 metre) and masses; only angles differ: the game speaks
// degrees, Box2D radians.
inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace platform::physics_units
