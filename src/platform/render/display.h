#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/browser_canvas.h"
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
// A window skips redrawing a still picture (StillFrames), and its frame loop may then sleep
// (SecondsUntilDue); a minimised one draws nothing. A window never waits for a picture of a
// new size while another of the same sprite can stand in (RasterJobs::inBackground). In a browser
// page the window is the page's canvas, sized by BrowserCanvas (its pixel ratio and drawing scale).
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
    // nor while the window is minimised or hidden, or resting on a still picture, and most frames
    // present nothing.
    bool vsyncActive() const { return vsync_ && !hidden_ && !still_.resting(); }
    // The drawing area's size in pixels.
    int width() const { return renderer_->width(); }
    int height() const { return renderer_->height(); }
    // Where the drawing area lies in the output.
    const DrawingArea& drawingArea() const { return area_; }
    // Whether the last frames drew the same picture and drawing is resting (windows only).
    bool resting() const { return still_.resting(); }
    SDL_Window* window() const { return window_; }
    Renderer& renderer() { return *renderer_; }

    void BeginFrame(Engine& engine) override;
    void Draw(Engine& engine) override;
    // Due while a raster made in the background is yet to land and take its stand-in's place.
    double SecondsUntilDue(Engine& engine) override;
    void OnSceneLoading(Engine& engine) override;
    // Rasterises every picture the new scene draws, side by side on the worker threads, and draws
    // it once unseen, so that this load's frame waits for them and the first frame is an ordinary one.
    void OnSceneBuilt(Engine& engine) override;
    void ReleaseUnusedResources() override;

    // Writes what has been drawn so far this frame (or, headless, the last frame) to a PNG file,
    // making its folder; false (logged) on failure.
    bool SaveFrame(const std::filesystem::path& file);

  private:
    void SizeChanged();
    void FillBars();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    DrawingArea area_;
    StillFrames still_;
    std::unique_ptr<BrowserCanvas> browserCanvas_;  // in a browser page only
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool hidden_ = false;
    bool unfocused_ = false;  // another window has the keyboard: the player has turned away
    bool videoStarted_ = false;
    bool presentedInPage_ = false;
};

}  // namespace platform
