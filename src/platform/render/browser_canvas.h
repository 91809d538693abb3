#pragma once

#include <SDL2/SDL.h>

#include <chrono>
#include <memory>

#include "platform/render/drawing_scale.h"

namespace platform {

// The canvas of a browser page, which the page's style stretches over the whole page: its pixels
// are the page's size times the drawing scale (drawing_scale.h), so the game draws sharp at the
// screen's pixel ratio and coarser where frames run long, never squeezed, at any page size. SDL
// maps touches and clicks from the page onto the canvas's pixels. The display (display.h) owns it
// in a browser page only; a desktop window's pixels are its own.
class BrowserCanvas {
  public:
    // Null outside a browser page. `software` says the window is drawn by SDL's software renderer,
    // which starts at a scale a quick measure of this machine's drawing speed suggests.
    static std::unique_ptr<BrowserCanvas> ForPage(SDL_Window* window, bool software);

    BrowserCanvas(SDL_Window* window, DrawingScale scale) : window_(window), scale_(scale) {}

    // Sizes the canvas for the page and the scale (after the page changed size, say).
    void Fit();
    void FrameStarted() { frameStart_ = std::chrono::steady_clock::now(); }
    void FrameDrawn();
    // A scene is about to load: the scale may change for it, and the canvas with it.
    void SceneLoading();
    float scale() const { return scale_.scale(); }

  private:
    SDL_Window* window_;
    DrawingScale scale_;
    std::chrono::steady_clock::time_point frameStart_{};
};

}  // namespace platform
