#pragma once

#include <SDL2/SDL.h>

#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/ground_geometry.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace platform {

// Ground drawn as a filled polygon: a top surface of points in local units, left to right with x
// increasing, down to a flat bottom. The fill is a colour, or a sprite repeated in tiles of world
// size; an edge strip sprite repeats along the surface. Sprites are multiplied by `tint`. The mesh is built
// once per SetSurface; each frame only the part in view is projected into reused buffers. The object may move
// and scale but not rotate.
class GroundMesh : public Component, public WorldDrawable {
  public:
    Color fillColor = Color::Hex(0x7cc45a);  // without a fill sprite
    Color tint = Color::White();
    int sortingOrder = 0;

    // Rebuilds the mesh. Fewer than two points, or x not increasing, leaves no ground (logged).
    void SetSurface(std::vector<Vector2> surface, float bottom);
    // The repeated fill; tileSize in world units (zero: the sprite's natural size).
    void SetFill(SpriteHandle sprite, Vector2 tileSize = {});
    // The strip along the surface: thickness in world units, of which `above` lies above the surface;
    // repeated every tileLength units along it (zero: keeps the sprite's proportions).
    void SetEdge(SpriteHandle sprite, float thickness, float above, float tileLength = 0);

    std::string_view sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    const std::vector<Vector2>& surface() const { return surface_; }
    std::size_t fillTriangleCount() const { return fill_.indices.size() / 3; }
    std::size_t edgeTriangleCount() const { return edge_.indices.size() / 3; }

    DrawKey drawKey() const override;
    bool DrawWorld(const WorldView& view) override;
    SceneObject* visibilityObject() override { return &gameObject(); }
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Rebuild();
    // Draws the runs of `mesh` between local x `left` and `right`; false when none is there.
    bool DrawMesh(const WorldView& view, const GroundGeometry& mesh, SDL_Texture* texture, Color color,
                  float left, float right, Vector3 position, Vector3 scale, float pixelsPerUnit);

    std::vector<Vector2> surface_;
    float bottom_ = 0;
    SpriteHandle fillSprite_;
    Vector2 fillTile_;
    SpriteHandle edgeSprite_;
    float edgeThickness_ = 0, edgeAbove_ = 0, edgeTileLength_ = 0;
    int sortingLayer_ = 3;  // "Ground"
    GroundGeometry fill_, edge_;
    std::vector<SDL_Vertex> vertices_;  // reused each frame
    std::vector<int> drawIndices_;      // reused each frame
};

}  // namespace platform
