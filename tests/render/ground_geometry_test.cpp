/*
 * Checks the ground meshes as plain geometry, with no engine or display. The fill and edge
 * builders are judged by comparing the summed triangle area with an area computed independently
 * from the surface. Other tests check that texture coordinates stay within a tile, that a range of
 * x values maps to the right triangles, and that simplifying a surface keeps its shape.
 */
#include "platform/render/ground_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace render_test {
namespace {

using platform::GroundGeometry;
using platform::Vector2;

// Half the absolute cross product of two sides gives each triangle's area, so winding does not
// matter. Overlapping triangles count twice, which makes overlaps show up as well as gaps.
double TriangleArea(const GroundGeometry& mesh) {
    double area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.points[mesh.indices[i]], b = mesh.points[mesh.indices[i + 1]],
                      c = mesh.points[mesh.indices[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Gives 41 points from x -7.3 to 7.5, with steps of 0.37 that do not line up with the tile sizes
// used below.
std::vector<Vector2> Hills() {
    std::vector<Vector2> surface;
    for (int i = 0; i <= 40; ++i) {
        const float x = -7.3f + 0.37f * static_cast<float>(i);
        surface.push_back({x, 1.5f * std::sin(x)});
    }
    return surface;
}

double AreaUnder(const std::vector<Vector2>& surface, float bottom) {
    double area = 0;
    // Each step adds one trapezoid. Writing i + 1 < size avoids unsigned wrap-around when the
    // surface is empty.
    for (std::size_t i = 0; i + 1 < surface.size(); ++i) {
        area += (surface[i + 1].x - surface[i].x) * ((surface[i].y + surface[i + 1].y) / 2 - bottom);
    }
    return area;
}

TEST(GroundGeometry, TiledFillCoversExactlyTheAreaUnderTheSurfaceWithUvsInsideATile) {
    const auto surface = Hills();
    for (Vector2 tile : {Vector2{}, Vector2{2, 2}, Vector2{0.7f, 3.1f}}) {
        const GroundGeometry mesh = platform::BuildGroundFill(surface, -4, tile);
        EXPECT_NEAR(TriangleArea(mesh), AreaUnder(surface, -4), 1e-3) << tile.x;
        // Coordinates that never leave 0 to 1 mean that the fill is cut at tile borders and does
        // not rely on texture wrapping.
        for (Vector2 uv : mesh.uvs) {
            EXPECT_GE(uv.x, 0);
            EXPECT_LE(uv.x, 1);
            EXPECT_GE(uv.y, 0);
            EXPECT_LE(uv.y, 1);
        }
    }
}

TEST(GroundGeometry, RunsInARangeHoldEveryTriangleReachingIt) {
    const auto surface = Hills();
    const GroundGeometry mesh = platform::BuildGroundFill(surface, -4, {1, 1});
    int first = 0, last = 0;
    mesh.RunsBetween(-1, 1, first, last);
    ASSERT_LT(first, last);
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const float x = mesh.points[mesh.indices[i]].x;
        // The runs form a half-open range, so the start of run last is the end of the indices in
        // use.
        const bool inside = static_cast<int>(i) >= mesh.runFirstIndex[first] &&
                            static_cast<int>(i) < mesh.runFirstIndex[last];
        // Vertices close to -1 or 1 may belong to a run outside the range, so a small margin is
        // left out.
        if (x > -0.99f && x < 0.99f) {
            EXPECT_TRUE(inside) << x;
        }
    }
    // The surface ends at 7.5, so nothing reaches this range and it comes back empty.
    mesh.RunsBetween(100, 200, first, last);
    EXPECT_EQ(first, last);
}

TEST(GroundGeometry, EdgeStripFollowsTheSurfaceAtItsThickness) {
    const std::vector<Vector2> surface{{0, 0}, {3, 0}, {6, 3}};
    const GroundGeometry edge = platform::BuildGroundEdge(surface, 0.5f, 0.2f, 1);
    const double length = 3 + 3 * std::sqrt(2.0);
    // The length is about 7.24 and the area 3.62; the 4% leeway allows for the joint at the bend.
    EXPECT_NEAR(TriangleArea(edge), 0.5 * length, 0.04 * 0.5 * length);
    for (Vector2 uv : edge.uvs) {
        EXPECT_GE(uv.x, 0);
        EXPECT_LE(uv.x, 1);
    }
    EXPECT_NEAR(edge.points.front().y, 0.2f, 1e-5);
    // One quad per started tile length on each segment: 3 + ceil(4.24) after the bend.
    EXPECT_EQ(edge.indices.size() / 6, 8u);
}

TEST(GroundGeometry, SimplifyingKeepsEveryDroppedPointNearTheKeptLine) {
    std::vector<Vector2> surface;
    for (int i = 0; i < 500; ++i) {
        const float x = static_cast<float>(i) * 0.05f;
        surface.push_back({x, std::sin(x) + (i == 250 ? 0.3f : 0)});
    }
    const auto kept = platform::SimplifySurface(surface, 0.01f);
    EXPECT_LT(kept.size(), 150u);
    EXPECT_EQ(kept.front(), surface.front());
    EXPECT_EQ(kept.back(), surface.back());
    // The spike at x 12.5 is found by exact comparison, so kept points must be input points, not
    // moved ones.
    EXPECT_NE(std::find(kept.begin(), kept.end(), surface[250]), kept.end());
    // Moves forward only, as x keeps rising. It stays in range because the last kept point is the
    // last surface point.
    std::size_t segment = 0;
    for (Vector2 p : surface) {
        while (kept[segment + 1].x < p.x) ++segment;
        const Vector2 a = kept[segment], b = kept[segment + 1];
        const float y = a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x);
        // The height difference is measured vertically, with a little room for rounding above the
        // 0.01 tolerance.
        EXPECT_NEAR(p.y, y, 0.0101f) << p.x;
    }
}

}  // namespace
}  // namespace render_test
