/*
 * Turns a surface line into fill and edge triangles in local units, and draws the stretch of them
 * that is in view. Each setter stores its input and calls Rebuild, so surface, fill and edge can
 * be set in any order. DrawWorld converts the visible rectangle into a local x range and asks for
 * textures at their size on screen; DrawMesh then projects the runs in that range to pixels. Fill
 * and edge go through the same vertex and index buffers, one after the other.
 */
#include "platform/render/ground_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

// Half a pixel at 100 pixels a unit: the drawn surface stays on the colliders' line.
constexpr float kSimplifyTolerance = 0.005f;

}  // namespace

void GroundMesh::SetSurface(std::vector<Vector2> surface, float bottom) {
    bool increasing = surface.size() >= 2;
    // Stops at the first pair that fails; two points with equal x fail too, so vertical steps are
    // refused.
    for (std::size_t i = 1; increasing && i < surface.size(); ++i)
        increasing = surface[i].x > surface[i - 1].x;
    if (!increasing) {
        log::Writef("Ground \"{}\": the surface needs two or more points with x increasing; drawing none",
                    gameObject().name());
        // The empty surface still goes on to Rebuild, so a refused one removes the ground drawn
        // before it.
        surface.clear();
    }
    surface_ = std::move(surface);
    bottom_ = bottom;
    Rebuild();
}

void GroundMesh::SetFill(SpriteHandle sprite, Vector2 tileSize) {
    fillSprite_ = std::move(sprite);
    fillTile_ = tileSize;
    // One side of zero or less replaces both: a tile of 2 by 0 becomes the sprite's whole natural
    // size, not 2 by something.
    if (fillSprite_ && (fillTile_.x <= 0 || fillTile_.y <= 0)) fillTile_ = fillSprite_->worldSize();
    Rebuild();
}

void GroundMesh::SetEdge(SpriteHandle sprite, float thickness, float above, float tileLength) {
    edgeSprite_ = std::move(sprite);
    edgeThickness_ = thickness;
    edgeAbove_ = above;
    edgeTileLength_ = tileLength;
    if (edgeSprite_ && edgeTileLength_ <= 0) {
        const Vector2 natural = edgeSprite_->worldSize();
        // Keeps the sprite's proportions: a 4 by 1 sprite on a strip 0.5 thick repeats every 0.5 *
        // 4 / 1 = 2 units. A sprite without height repeats in squares of the thickness.
        edgeTileLength_ = natural.y > 0 ? thickness * natural.x / natural.y : thickness;
    }
    Rebuild();
}

void GroundMesh::Rebuild() {
    // Emptied before the early return, so a surface that is gone leaves no old triangles behind.
    fill_ = {};
    edge_ = {};
    if (surface_.size() < 2) return;
    const std::vector<Vector2> shape = SimplifySurface(surface_, kSimplifyTolerance);
    // Fill and edge are built from the same simplified line, so the strip stays on the fill's
    // border. The zero tile asks for plain runs without cells.
    fill_ = BuildGroundFill(shape, bottom_, fillSprite_ ? fillTile_ : Vector2{});
    if (edgeSprite_ && edgeThickness_ > 0 && edgeTileLength_ > 0) {
        edge_ = BuildGroundEdge(shape, edgeThickness_, edgeAbove_, edgeTileLength_);
    }
    // The buffers hold one mesh at a time, so room for the larger is enough and drawing need not
    // grow them.
    const std::size_t most = std::max(fill_.points.size(), edge_.points.size());
    vertices_.reserve(most);
    drawIndices_.reserve(std::max(fill_.indices.size(), edge_.indices.size()));
}

std::string_view GroundMesh::sortingLayerName() const {
    return SortingLayerName(sortingLayer_);
}
void GroundMesh::SetSortingLayerName(std::string_view name) {
    sortingLayer_ = SortingLayerIndex(name);
}

DrawKey GroundMesh::drawKey() const {
    return {sortingLayer_, sortingOrder, transform().position().z};
}

bool GroundMesh::DrawWorld(const WorldView& view) {
    if (surface_.empty()) return false;
    const Vector3 position = transform().position();
    const Vector3 scale = transform().lossyScale();
    const float ppu = view.PixelsPerUnit(position.z);
    Vector2 min, max;
    // A zero x scale has to leave here, as the next step divides by it.
    if (ppu <= 0 || scale.x == 0 || !view.VisibleRect(position.z, min, max)) return false;
    // Undoes world = position + local * scale: with position 10 and scale 2, a view from 6 to 14
    // becomes -2 to 2. A negative scale gives the ends in reverse, hence the swap.
    float left = (min.x - position.x) / scale.x, right = (max.x - position.x) / scale.x;
    if (left > right) std::swap(left, right);

    Renderer& renderer = view.renderer();
    // Asks for one tile's size in pixels: 2 units at scale 1.5 and 100 pixels a unit make 300. The
    // absolute values keep a mirrored object's size positive.
    SDL_Texture* fillTexture =
        fillSprite_ ? renderer.SpriteTexture(*fillSprite_, fillTile_.x * std::abs(scale.x) * ppu,
                                             fillTile_.y * std::abs(scale.y) * ppu)
                    : nullptr;
    bool drawn =
        DrawMesh(view, fill_, fillTexture, fillSprite_ ? tint : fillColor, left, right, position, scale, ppu);
    if (edgeSprite_ && !edge_.indices.empty()) {
        const Vector2 natural = edgeSprite_->worldSize();
        const float thicknessPixels = edgeThickness_ * std::abs(scale.y) * ppu;
        // Follows the sprite's own proportions, not edgeTileLength_, so a tile length set by hand
        // stretches the texture along the surface.
        const float lengthPixels = natural.y > 0 ? thicknessPixels * natural.x / natural.y : thicknessPixels;
        SDL_Texture* edgeTexture = renderer.SpriteTexture(*edgeSprite_, lengthPixels, thicknessPixels);
        // DrawMesh stands before the ||, as the other way round a drawn fill would skip the edge.
        // Coming second, the strip lies over the fill.
        drawn = DrawMesh(view, edge_, edgeTexture, tint, left, right, position, scale, ppu) || drawn;
    }
    return drawn;
}

bool GroundMesh::DrawMesh(const WorldView& view, const GroundGeometry& mesh, SDL_Texture* texture,
                          Color color, float left, float right, Vector3 position, Vector3 scale,
                          float pixelsPerUnit) {
    int first = 0, last = 0;
    mesh.RunsBetween(left, right, first, last);
    if (first >= last) return false;
    const int firstPoint = mesh.runFirstPoint[static_cast<std::size_t>(first)];
    // `last` is one past the final run, so it may equal runCount(); the extra entry at the end of
    // both tables makes that index valid.
    const int endPoint = mesh.runFirstPoint[static_cast<std::size_t>(last)];
    const int firstIndex = mesh.runFirstIndex[static_cast<std::size_t>(first)];
    const int endIndex = mesh.runFirstIndex[static_cast<std::size_t>(last)];

    const SDL_Color c = ToSdlColor(color);
    vertices_.clear();
    for (int i = firstPoint; i < endPoint; ++i) {
        const Vector2 local = mesh.points[static_cast<std::size_t>(i)];
        const Vector2 world{position.x + local.x * scale.x, position.y + local.y * scale.y};
        const Vector2 uv = mesh.uvs[static_cast<std::size_t>(i)];
        // Whole pixels: SDL's software path turns square cells into rectangle copies, which truncate
        // fractional edges and would leave seams between cells.
        const SDL_FPoint pixel = view.ToPixels(world, pixelsPerUnit);
        vertices_.push_back({{std::round(pixel.x), std::round(pixel.y)}, c, {uv.x, uv.y}});
    }
    drawIndices_.clear();
    // The mesh's indices count from its first point, but the buffer begins at firstPoint: with
    // firstPoint 40, index 42 becomes 2.
    for (int i = firstIndex; i < endIndex; ++i)
        drawIndices_.push_back(mesh.indices[static_cast<std::size_t>(i)] - firstPoint);
    view.renderer().DrawTriangles(texture, vertices_.data(), static_cast<int>(vertices_.size()),
                                  drawIndices_.data(), static_cast<int>(drawIndices_.size()));
    return true;
}

void GroundMesh::OnEnable() {
    RenderWorld::Of(engine()).Add(*this);
}
void GroundMesh::OnDisable() {
    RenderWorld::Of(engine()).Remove(*this);
}

}  // namespace platform
