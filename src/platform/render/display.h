#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/letterbox.h"
#include "platform/render/renderer.h"
#include "platform/render/still_frames.h"
#include "platform/scene/system.h"

namespace platform {

class Engine;

struct DisplayOptions {
    int width = 1280;
    int height = 720;
    // No window: an off-screen software renderer of width × height; needs no video device.
    bool headless = false;
    bool fullscreen = false;  // desktop-sized borderless fullscreen
    bool vsync = true;
    std::string title = "Hillhop";
};

// The drawing system: a resizable window (or an off-screen surface) and its renderer. Each frame it
// draws the RenderWorld, writes the screenshots the application asked for, and presents.
// Add it with engine.AddSystem<Display>(engine, options). The input system's event pump passes every
// SDL event to HandleEvent (window resizes, F11 for fullscreen, which goes through
// Application::AskToToggleFullscreen).
//
// An output whose shape is outside 4:3 to 21:9 is letterboxed (letterbox.h): the renderer's logical
// size is the drawing area, so width(), height(), the cameras, the canvas and the screenshots all see
// only that area, and SDL maps mouse and touch positions into it before the input system reads them.
// A window drawn in software (SDL's renderer, chosen as window_renderer.h says) skips redrawing a
// still picture (StillFrames); a minimised one draws nothing.
class Display final : public System {
  public:
    // Throws std::runtime_error with SDL's reason when no window or renderer can be made.
    Display(Engine& engine, DisplayOptions options);
    ~Display() override;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    void HandleEvent(const SDL_Event& event);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    // Shows the window again over the others: restored when minimised, raised and given the focus.
    void BringForward();

    bool headless() const { return window_ == nullptr; }
    // Whether presenting waits for the screen's refresh; when false the frame limiter must sleep.
    // Never for SDL's software renderer, which reports the vsync it was asked for but presents at once,
    // nor while the window is minimised or hidden and nothing is presented.
    bool vsyncActive() const { return vsync_ && !hidden_; }
    // The drawing area's size in pixels.
    int width() const { return renderer_->width(); }
    int height() const { return renderer_->height(); }
    // Where the drawing area lies in the output.
    const DrawingArea& drawingArea() const { return area_; }
    // Whether the last frames drew the same picture and drawing is resting (software windows only).
    bool resting() const { return still_.resting(); }
    SDL_Window* window() const { return window_; }
    Renderer& renderer() { return *renderer_; }

    void Draw(Engine& engine) override;
    void ReleaseUnusedResources() override;

    // Writes what has been drawn so far this frame (or, headless, the last frame) to a PNG file,
    // making its folder; false (logged) on failure.
    bool SaveFrame(const std::filesystem::path& file);

  private:
    void SizeChanged();
    void FillBars();
    void CompareWithLastFrame();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    DrawingArea area_;
    StillFrames still_;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool hidden_ = false;
    bool unfocused_ = false;   // another window has the keyboard: the player has turned away
    bool watchStill_ = false;  // a software-drawn window, whose pixels are cheap to read
    bool videoStarted_ = false;
};

}  // namespace platform
