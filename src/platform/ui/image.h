#pragma once

#include <string_view>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

// How a sprite meets its rectangle: stretched over it, fitted whole inside it, or covering all of
// it at its own proportions with the overflow cut off (full-screen backgrounds on any screen shape).
enum class ImageFit { Stretch, Contain, Cover };

// A sprite placed in its rectangle as `fit` says, multiplied by its colour. Without a sprite it fills
// the rectangle with the colour.
class Image : public Graphic {
  public:
    ImageFit fit = ImageFit::Stretch;

    // By resource path ("UI/Buttons/Play"); a missing sprite is logged once and draws nothing.
    void SetSprite(std::string_view path);
    void SetSprite(SpriteHandle sprite) {
        sprite_ = std::move(sprite);
        missing_ = false;
    }
    const SpriteHandle& sprite() const { return sprite_; }

    void Paint(const UiPaint& paint) override;

  private:
    SpriteHandle sprite_;
    bool missing_ = false;  // a path was given but no such sprite exists
};

}  // namespace platform
