#pragma once

#include <SDL2/SDL.h>

#include "platform/base/math.h"
#include "platform/render/renderer.h"

namespace platform {

class RectTransform;
class FontLibrary;

// What a widget needs to draw itself: the renderer, the canvas scale, the pressed looks of the
// buttons it sits in (a shrink about each pressed button's centre and a darker tint) and the screen
// rectangle the views it sits in cut its drawing to. Passed down the tree by value, so a subtree's
// changes end with the subtree.
struct UiPaint {
    UiPaint(Renderer& output, FontLibrary& fontLibrary, float pixelsPerReferenceUnit, float outputHeight)
        : renderer(output),
          fonts(fontLibrary),
          pixelsPerUnit(pixelsPerReferenceUnit),
          screenHeight(outputHeight) {}

    Renderer& renderer;
    FontLibrary& fonts;
    float pixelsPerUnit;   // output pixels per canvas reference unit
    float screenHeight;    // output pixels
    float pressScale = 1;  // canvas point p is drawn at p * pressScale + pressOffset
    Vector2 pressOffset;
    Color tint = Color::White();
    bool clipped = false;  // drawing is cut to `clip` (output pixels)
    SDL_Rect clip{};

    // Screen pixels of a canvas point.
    Vector2 ToScreen(Vector2 canvas) const;
    // The rectangle's pixels before rotation, with its rotation and turning point in `options`.
    void Place(const RectTransform& rect, SDL_FRect& out, DrawOptions& options) const;
    // The same look for everything under a pressed element: 95 % of the size about its centre.
    void ShrinkAbout(Vector2 canvasCentre, float scale, Color darken);
    // Narrows the clip to the rectangle's pixels as placed (unturned) and applies it to the renderer.
    void ClipTo(const RectTransform& rect);
    // Puts this paint's clip (or none) back on the renderer.
    void ApplyClip() const;
    Color Tinted(Color color) const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
};

}  // namespace platform
