#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <utility>

#include "platform/ui/graphic.h"

namespace platform {

class FontLibrary;

enum class TextAlignment { Left, Center, Right };

// A line (or lines, wrapped at the rectangle's width) of text in the game's typeface, centred
// vertically in its rectangle. A text too long for its rectangle (a word wider than it, or more
// lines than it holds) is drawn smaller until it fits, down to kSmallestShare of its size, rather
// than cut or spilled over its neighbours. The rendered picture is kept until the string, the pixel
// size, the rectangle or the outline changes; the colour only tints it, so colour tweens cost
// nothing.
class Text : public Graphic {
  public:
    ~Text() override;

    std::string text;
    float fontSize = 60;  // reference units (1080 to the screen's height)
    TextAlignment alignment = TextAlignment::Center;
    bool outline = false;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 4;  // reference units

    // The smallest share of fontSize a text is shrunk to.
    static constexpr float kSmallestShare = 0.6f;

    void Paint(const UiPaint& paint) override;
    void OnDestroy() override { Release(); }

    // How Paint fits the text into its rectangle at a canvas scale (pixels per reference unit):
    // whether it fits at kSmallestShare of its size or more, and the size it is drawn at (reference
    // units; fontSize unless it had to shrink).
    struct Fitting {
        bool fits;
        float fontSize;
    };
    Fitting FitToBox(FontLibrary& fonts, float pixelsPerUnit) const;

  private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    struct Box {
        int wrap, height;  // pixels
        bool operator==(const Box&) const = default;
    };
    void Release();
    bool Refresh(const UiPaint& paint, int pixelSize, int outlinePixels, Box box);
    // The largest size from pixelSize down to kSmallestShare of it at which the text fits `box`, and
    // whether it fits there.
    std::pair<int, bool> FittingSize(FontLibrary& fonts, int pixelSize, Box box) const;
    // The rectangle's pixels at a canvas scale.
    Box BoxAt(float pixelsPerUnit) const;
    static Picture Render(const UiPaint& paint, const std::string& text, int pixelSize, int outlinePixels,
                          int wrapPixels, TextAlignment alignment);

    Picture fill_, outline_;
    std::string renderedText_;
    int renderedSize_ = 0, renderedOutline_ = 0;
    Box renderedBox_{0, 0};
    int drawnOutline_ = 0;  // pixels, of the size the text was drawn at
    TextAlignment renderedAlignment_ = TextAlignment::Center;
    SDL_Renderer* owner_ = nullptr;
};

}  // namespace platform
