/*
 * Turns an outline into the convex pieces Box2D accepts. BuildShapes converts the points to the
 * body's frame, makes them counter-clockwise, then adds a small convex outline whole or the
 * triangles from Triangulate. The helpers for convexity and ear clipping rely on that winding, so
 * the reversal has to come before them.
 */
#include "platform/physics/polygon_collider.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/physics/polygon_check.h"
#include "platform/scene/scene_object.h"

namespace platform {

namespace {

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a. With o (0, 0), a (1, 0) and b (0, 1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vector2>& points) {
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Expects counter-clockwise order, where a right turn gives a negative value. Zero passes, so
// points along a straight side do not force triangulation.
bool IsConvex(const std::vector<Vector2>& ccw) {
    for (std::size_t i = 0; i < ccw.size(); ++i) {
        const std::size_t n = ccw.size();
        if (Cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0) return false;
    }
    return true;
}

// The border counts as inside, so a corner that merely touches a candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into triangles (index triples).
void Triangulate(const std::vector<Vector2>& ccw, std::vector<std::size_t>& triangles) {
    std::vector<std::size_t> left(ccw.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
    std::size_t guard = 0;
    while (left.size() > 3 && guard++ < ccw.size() * ccw.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const std::size_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                              ic = left[(i + 1) % left.size()];
            const Vector2 a = ccw[ia], b = ccw[ib], c = ccw[ic];
            // A reflex or straight corner cannot be the tip of an ear.
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (std::size_t j : left) {
                if (j != ia && j != ib && j != ic && InTriangle(ccw[j], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            // Only the tip leaves the outline; its two neighbours become adjacent. The search then
            // restarts, since the positions in left have shifted.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // With no ear found another pass would find none either; the triangles cut so far are
        // kept.
        if (!clipped) break;
    }
    // The last three corners form the final triangle, so an L-shaped outline of 6 corners gives 3
    // ears and this one, 12 indices in all.
    if (left.size() == 3) triangles.insert(triangles.end(), {left[0], left[1], left[2]});
}

}  // namespace

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    Rebuild();
}

void PolygonCollider::BuildShapes(ShapeSink& sink) const {
    if (points_.size() < 3) {
        log::Writef("Polygon collider on \"{}\" needs at least three points; it has no shape",
                    gameObject().name());
        return;
    }
    std::vector<Vector2> ccw;
    ccw.reserve(points_.size());
    for (Vector2 p : points_) ccw.push_back(ToBodyFrame(p + offset()));
    // The winding is measured after the conversion, so a flip caused by ToBodyFrame is corrected
    // too.
    if (SignedArea(ccw) < 0) std::reverse(ccw.begin(), ccw.end());

    auto addPiece = [&sink](const Vector2* corners, int count) {
        b2Vec2 vertices[b2_maxPolygonVertices];
        for (int i = 0; i < count; ++i) vertices[i].Set(corners[i].x, corners[i].y);
        // A degenerate piece is left out on its own; the other triangles still get their shapes.
        if (!IsSolidPolygon(vertices, count)) return;
        b2PolygonShape shape;
        shape.Set(vertices, count);
        sink.Add(shape);
    };
    if (ccw.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && IsConvex(ccw)) {
        addPiece(ccw.data(), static_cast<int>(ccw.size()));
        return;
    }
    std::vector<std::size_t> triangles;
    Triangulate(ccw, triangles);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 corners[3] = {ccw[triangles[i]], ccw[triangles[i + 1]], ccw[triangles[i + 2]]};
        addPiece(corners, 3);
    }
}

}  // namespace platform
