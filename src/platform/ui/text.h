#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "platform/ui/graphic.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };

// A line (or lines, wrapped at the rectangle's width) of text in the game's typeface, centred
// vertically in its rectangle. The rendered picture is kept until the string, the pixel size, the
// width or the outline changes; the colour only tints it, so colour tweens cost nothing.
class Text : public Graphic {
  public:
    ~Text() override;

    std::string text;
    float fontSize = 60;  // reference units (1080 to the screen's height)
    TextAlignment alignment = TextAlignment::Center;
    bool outline = false;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 4;  // reference units

    void Paint(const UiPaint& paint) override;
    void OnDestroy() override { Release(); }

  private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    void Release();
    bool Refresh(const UiPaint& paint, int pixelSize, int outlinePixels, int wrapPixels);
    static Picture Render(const UiPaint& paint, const std::string& text, int pixelSize, int outlinePixels,
                          int wrapPixels, TextAlignment alignment);

    Picture fill_, outline_;
    std::string renderedText_;
    int renderedSize_ = 0, renderedOutline_ = 0, renderedWrap_ = 0;
    TextAlignment renderedAlignment_ = TextAlignment::Center;
    SDL_Renderer* owner_ = nullptr;
};

}  // namespace platform
