#pragma once

#include <box2d/b2_common.h>
#include <box2d/b2_math.h>

namespace platform {

// Whether Box2D can take these corners as a polygon: b2PolygonShape::Set welds corners closer than
// half the linear slop and, left with a sliver, silently substitutes a 2 × 2 box.
inline bool IsSolidPolygon(const b2Vec2* corners, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    float twiceArea = 0;
    for (int i = 0; i < count; ++i) {
        const b2Vec2& a = corners[i];
        const b2Vec2& b = corners[(i + 1) % count];
        twiceArea += b2Cross(a, b);
        for (int j = i + 1; j < count; ++j) {
            if (b2DistanceSquared(a, corners[j]) < b2_linearSlop * b2_linearSlop) return false;
        }
    }
    return twiceArea > 4 * b2_linearSlop * b2_linearSlop || twiceArea < -4 * b2_linearSlop * b2_linearSlop;
}

}  // namespace platform
