#pragma once

#include <optional>
#include <string_view>

#include "platform/base/math.h"
#include "platform/render/bounds.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace platform {

// Draws a sprite at its object's position, depth, rotation and scale.
class SpriteRenderer : public Component, public WorldDrawable {
  public:
    Color color = Color::White();  // tint, alpha included
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the sprite from its bottom-left corner
    // Size in world units before the object's scale; unset: the sprite's natural size.
    std::optional<Vector2> size;

    const SpriteHandle& sprite() const { return sprite_; }
    void SetSprite(SpriteHandle sprite) { sprite_ = std::move(sprite); }
    // Loads by resource path; a missing sprite logs once and draws nothing.
    void SetSprite(std::string_view path);

    std::string_view sortingLayerName() const;
    int sortingLayerID() const { return sortingLayer_; }
    void SetSortingLayerName(std::string_view name);

    // The drawn sprite's box in world units, rotation included (zero size without a sprite).
    Bounds bounds() const;
    // Drawn size in world units (natural or set size times the object's scale), unrotated.
    Vector2 drawnSize() const;

    DrawKey drawKey() const override;
    bool DrawWorld(const WorldView& view) override;
    SceneObject* visibilityObject() override { return &gameObject(); }
    void OnEnable() override;
    void OnDisable() override;

  private:
    SpriteHandle sprite_;
    int sortingLayer_ = 2;  // "Default"
};

}  // namespace platform
