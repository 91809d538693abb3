#pragma once

#include "platform/base/math.h"

namespace platform {

// An axis-aligned box in world units.
struct Bounds {
    Vector3 center;
    Vector3 size;

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
};

}  // namespace platform
