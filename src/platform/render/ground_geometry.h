#pragma once

#include <vector>

#include "platform/base/math.h"

namespace platform {

// Triangles in local units with texture coordinates inside 0..1 (SDL 2 cannot repeat a texture, so
// repeats are separate cells), grouped in runs ordered by their left edge so that the runs in a range
// of x are found by search.
struct GroundGeometry {
    std::vector<Vector2> points;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    std::vector<float> runLeft;      // the smallest left edge of this run and every later one
    std::vector<float> runRight;     // the largest right edge of this run and every earlier one
    std::vector<int> runFirstIndex;  // where a run's indices begin; one extra at the end
    std::vector<int> runFirstPoint;  // where a run's points begin; one extra at the end

    std::size_t runCount() const { return runLeft.size(); }
    // The runs that may reach into [left, right]: [first, last).
    void RunsBetween(float left, float right, int& first, int& last) const;
};

// The surface (x increasing) with the points dropped that lie within `tolerance`, measured upright,
// of the line through their kept neighbours (the ends always stay), so dense gentle slopes cost
// fewer triangles.
std::vector<Vector2> SimplifySurface(const std::vector<Vector2>& surface, float tolerance);

// The area under the surface down to `bottom`, in cells of `tile` (a zero tile: one plain run per
// surface segment, for a colour fill). The surface's x must increase.
GroundGeometry BuildGroundFill(const std::vector<Vector2>& surface, float bottom, Vector2 tile);
// A strip following the surface, `thickness` across with `above` of it above the surface, its
// texture repeated every `tileLength` along the surface.
GroundGeometry BuildGroundEdge(const std::vector<Vector2>& surface, float thickness, float above,
                               float tileLength);

}  // namespace platform
