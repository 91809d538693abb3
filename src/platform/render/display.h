#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/renderer.h"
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
// SDL event to HandleEvent (window resizes, F11 for fullscreen).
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

    bool headless() const { return window_ == nullptr; }
    // Whether presenting waits for the screen's refresh; when false the frame limiter must sleep.
    bool vsyncActive() const { return vsync_; }
    int width() const { return renderer_->width(); }
    int height() const { return renderer_->height(); }
    SDL_Window* window() const { return window_; }
    Renderer& renderer() { return *renderer_; }

    void Draw(Engine& engine) override;
    void ReleaseUnusedResources() override;

    // Writes what has been drawn so far this frame (or, headless, the last frame) to a PNG file,
    // making its folder; false (logged) on failure.
    bool SaveFrame(const std::filesystem::path& file);

  private:
    void SizeChanged();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool videoStarted_ = false;
};

}  // namespace platform
