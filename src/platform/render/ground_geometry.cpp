/*
 * Turns a ground line, given as points from left to right, into triangle meshes: a body filled
 * down to a flat bottom and a textured strip along the surface. Both builders send their points
 * through Builder, which groups triangles into runs and records how far each run reaches sideways.
 * RunsBetween then finds the runs in a horizontal range by binary search. SimplifySurface thins
 * such a line within a tolerance.
 */
#include "platform/render/ground_geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Appends to the mesh it is given. For each run call BeginRun, then Point and Triangle, then
// EndRun; call Finish once after the last run, since RunsBetween relies on the sorted edges it
// leaves.
class Builder {
  public:
    explicit Builder(GroundGeometry& out) : out_(out) {}

    void BeginRun() {
        out_.runFirstIndex.push_back(static_cast<int>(out_.indices.size()));
        out_.runFirstPoint.push_back(static_cast<int>(out_.points.size()));
        // An inverted range, so the run's first point sets both edges.
        left_ = INFINITY;
        right_ = -INFINITY;
    }
    int Point(Vector2 p, Vector2 uv) {
        out_.points.push_back(p);
        // Clamping keeps rounding errors from sampling just outside the picture.
        out_.uvs.push_back({Clamp01(uv.x), Clamp01(uv.y)});
        left_ = std::min(left_, p.x);
        right_ = std::max(right_, p.x);
        return static_cast<int>(out_.points.size()) - 1;
    }
    void Triangle(int a, int b, int c) { out_.indices.insert(out_.indices.end(), {a, b, c}); }
    void EndRun() {
        // A run without triangles is withdrawn, so the start lists stay matched with runLeft and
        // runRight.
        if (out_.indices.size() == static_cast<std::size_t>(out_.runFirstIndex.back())) {
            out_.runFirstIndex.pop_back();
            out_.runFirstPoint.pop_back();
            return;
        }
        out_.runLeft.push_back(left_);
        out_.runRight.push_back(right_);
    }
    // Makes the edges searchable whatever the runs' overlaps: runRight becomes the largest right edge
    // so far and runLeft the smallest left edge from there on, so both only grow.
    void Finish() {
        // Right edges 3, 8, 5 become 3, 8, 8. The left edges are then walked from the end, so 0,
        // 4, 2 become 0, 2, 2.
        for (std::size_t i = 1; i < out_.runRight.size(); ++i) {
            out_.runRight[i] = std::max(out_.runRight[i], out_.runRight[i - 1]);
        }
        for (std::size_t i = out_.runLeft.size(); i-- > 1;) {
            out_.runLeft[i - 1] = std::min(out_.runLeft[i - 1], out_.runLeft[i]);
        }
        // A closing entry, so run i spans entry i up to entry i + 1, the last run included.
        out_.runFirstIndex.push_back(static_cast<int>(out_.indices.size()));
        out_.runFirstPoint.push_back(static_cast<int>(out_.points.size()));
    }

  private:
    GroundGeometry& out_;
    float left_ = 0, right_ = 0;
};

// The part of a convex polygon with y in [lo, hi].
int ClipBand(const Vector2* in, int count, float lo, float hi, Vector2* out) {
    Vector2 mid[16];
    auto clip = [](const Vector2* src, int n, Vector2* dst, float limit, bool keepAbove) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Vector2 a = src[i], b = src[(i + 1) % n];
            const bool aIn = keepAbove ? a.y >= limit : a.y <= limit;
            const bool bIn = keepAbove ? b.y >= limit : b.y <= limit;
            if (aIn) dst[m++] = a;
            // The edge crosses the limit, so its ends differ in y and the division is defined.
            // From (0, 0) to (2, 4) with limit 1, t is 0.25 and the new corner is (0.5, 1). Its y
            // is the limit itself, so neighbouring bands meet exactly.
            if (aIn != bIn) {
                const float t = (limit - a.y) / (b.y - a.y);
                dst[m++] = {a.x + (b.x - a.x) * t, limit};
            }
        }
        return m;
    };
    const int n = clip(in, count, mid, lo, true);
    return clip(mid, n, out, hi, false);
}

}  // namespace

// Gives a half-open range, first up to but not including last. With right edges 3, 8, 8 and left
// edges 0, 2, 2, asking for 4 to 6 gives first = 1 and last = 3. Because the edges were widened,
// the range can include a run that lies outside, but it does not miss one that overlaps.
void GroundGeometry::RunsBetween(float left, float right, int& first, int& last) const {
    first = static_cast<int>(std::lower_bound(runRight.begin(), runRight.end(), left) - runRight.begin());
    last = static_cast<int>(std::upper_bound(runLeft.begin(), runLeft.end(), right) - runLeft.begin());
    // Swapped bounds could put last before first; this makes the range empty instead.
    last = std::max(first, last);
}

// Keeps both ends and splits each span at its farthest point until the rest lie within the
// tolerance of the line between kept neighbours. An explicit stack replaces recursion. The points'
// x must rise strictly, because the slope divides by d.x.
std::vector<Vector2> SimplifySurface(const std::vector<Vector2>& surface, float tolerance) {
    if (surface.size() < 3) return surface;
    std::vector<bool> keep(surface.size(), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, surface.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const Vector2 a = surface[first], d = surface[last] - a;
        float farthest = 0;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            // Measured upright: what a wheel on the ground would feel.
            const Vector2 p = surface[i] - a;
            // From (0, 0) to (4, 2) the line is at 1 where x = 2, so a point at (2, 1.5) is 0.5
            // away.
            const float distance = std::abs(p.y - d.y * p.x / d.x);
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (farthest > tolerance) {
            keep[at] = true;
            spans.push_back({first, at});
            spans.push_back({at, last});
        }
    }
    std::vector<Vector2> kept;
    for (std::size_t i = 0; i < surface.size(); ++i) {
        if (keep[i]) kept.push_back(surface[i]);
    }
    return kept;
}

GroundGeometry BuildGroundFill(const std::vector<Vector2>& surface, float bottom, Vector2 tile) {
    GroundGeometry mesh;
    Builder build(mesh);
    const bool tiled = tile.x > 0 && tile.y > 0;
    // Break points: the surface's own, and every tile column's edge.
    std::vector<float> xs;
    for (Vector2 p : surface) xs.push_back(p.x);
    if (tiled) {
        // Starts at the first column edge at or after the surface's start: from 2.5 with tiles 2
        // wide, ceil(1.25) × 2 = 4.
        for (float x = std::ceil(surface.front().x / tile.x) * tile.x; x < surface.back().x; x += tile.x) {
            xs.push_back(x);
        }
    }
    std::sort(xs.begin(), xs.end());
    // A surface point right on a column edge appears twice; removing the copy avoids a strip of
    // zero width.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    std::size_t segment = 0;
    // Must be asked for x in rising order, since segment only moves forward. Surface below the
    // bottom is lifted to it, so a cell cannot turn upside down.
    auto heightAt = [&](float x) {
        while (segment + 2 < surface.size() && surface[segment + 1].x < x) ++segment;
        const Vector2 a = surface[segment], b = surface[segment + 1];
        const float t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0;
        return std::max(bottom, a.y + (b.y - a.y) * Clamp01(t));
    };
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const float xa = xs[i], xb = xs[i + 1];
        const float ya = heightAt(xa), yb = heightAt(xb);
        build.BeginRun();
        if (!tiled) {
            const int a = build.Point({xa, bottom}, {}), b = build.Point({xb, bottom}, {});
            const int c = build.Point({xb, yb}, {}), d = build.Point({xa, ya}, {});
            build.Triangle(a, b, c);
            build.Triangle(a, c, d);
            build.EndRun();
            continue;
        }
        // The strip's middle picks the column, because an edge could round into the neighbour: for
        // 4 to 6 with tiles 2 wide, floor(2.5) × 2 = 4.
        const float column = std::floor((xa + xb) * 0.5f / tile.x) * tile.x;
        const Vector2 cell[4] = {{xa, bottom}, {xb, bottom}, {xb, yb}, {xa, ya}};
        // Rows are counted from y = 0, not from the bottom, so the pattern stays put when the
        // bottom changes. A bottom of −3 with tiles 2 high starts in row −2, which begins at −4.
        const int firstRow = static_cast<int>(std::floor(bottom / tile.y));
        const int lastRow = static_cast<int>(std::floor(std::max(ya, yb) / tile.y));
        for (int row = firstRow; row <= lastRow; ++row) {
            const float rowBottom = static_cast<float>(row) * tile.y;
            Vector2 clipped[16];
            const int n = ClipBand(cell, 4, rowBottom, rowBottom + tile.y, clipped);
            // The band only touches the cell at a corner or along a line, so there is nothing to
            // fill.
            if (n < 3) continue;
            int first = -1, previous = -1;
            for (int k = 0; k < n; ++k) {
                const Vector2 p = clipped[k];
                // Picture rows run downwards.
                const int index = build.Point(p, {(p.x - column) / tile.x, 1 - (p.y - rowBottom) / tile.y});
                if (k == 0) first = index;
                // The clipped piece is convex, so a fan from its first corner covers it: five
                // corners give three triangles.
                if (k >= 2) build.Triangle(first, previous, index);
                previous = index;
            }
        }
        build.EndRun();
    }
    build.Finish();
    return mesh;
}

// Lays quads along the surface, cut at both surface points and picture repeats. Neighbouring
// points must differ and tileLength must be above 0, as both lengths are divided by.
GroundGeometry BuildGroundEdge(const std::vector<Vector2>& surface, float thickness, float above,
                               float tileLength) {
    GroundGeometry mesh;
    Builder build(mesh);
    const std::size_t n = surface.size();
    // Each point's normal is the mean of its segments' normals, so neighbouring quads share edges.
    std::vector<Vector2> normals(n);
    std::vector<float> along(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 sum;
        if (i > 0) {
            const Vector2 d = surface[i] - surface[i - 1];
            // The segment's direction turned a quarter counter-clockwise, which points up when x
            // rises: (3, 4) gives (−0.8, 0.6).
            sum += Vector2{-d.y, d.x} / d.Length();
            along[i] = along[i - 1] + d.Length();
        }
        if (i + 1 < n) {
            const Vector2 d = surface[i + 1] - surface[i];
            sum += Vector2{-d.y, d.x} / d.Length();
        }
        normals[i] = sum / sum.Length();
    }
    const float below = thickness - above;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        float start = along[i];
        while (start < along[i + 1]) {
            // With tileLength 4, a segment from 3 to 9 along the line is cut into 3–4, 4–8 and
            // 8–9. The small addition moves a start that rounding left just short of a repeat into
            // the next one; otherwise end could equal start and the loop would not advance.
            const float tileStart = std::floor(start / tileLength + 1e-5f) * tileLength;
            const float end = std::min(along[i + 1], tileStart + tileLength);
            auto at = [&](float s, float& u, Vector2& top, Vector2& bottom) {
                const float t = (s - along[i]) / (along[i + 1] - along[i]);
                const Vector2 p = surface[i] + (surface[i + 1] - surface[i]) * t;
                Vector2 normal = normals[i] + (normals[i + 1] - normals[i]) * t;
                // A blend of two unit normals is shorter than 1; rescaling keeps the strip's full
                // thickness between points.
                normal = normal / normal.Length();
                u = (s - tileStart) / tileLength;
                top = p + normal * above;
                bottom = p - normal * below;
            };
            float u0, u1;
            Vector2 top0, bottom0, top1, bottom1;
            at(start, u0, top0, bottom0);
            at(end, u1, top1, bottom1);
            build.BeginRun();
            const int a = build.Point(top0, {u0, 0}), b = build.Point(top1, {u1, 0});
            const int c = build.Point(bottom1, {u1, 1}), d = build.Point(bottom0, {u0, 1});
            build.Triangle(a, b, c);
            build.Triangle(a, c, d);
            build.EndRun();
            start = end;
        }
    }
    build.Finish();
    return mesh;
}

}  // namespace platform
