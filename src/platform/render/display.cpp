#include "platform/render/display.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>
#include <system_error>

#include "platform/base/log.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

constexpr int kMinimumWidth = 480, kMinimumHeight = 360;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

Display::Display(Engine& engine, DisplayOptions options) : engine_(engine), fullscreen_(options.fullscreen) {
    const int width = std::max(1, options.width), height = std::max(1, options.height);
    IMG_Init(IMG_INIT_PNG);
    if (options.headless) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) Fail("cannot make the off-screen surface");
        sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!sdlRenderer_) Fail("cannot make the software renderer");
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start SDL video");
        videoStarted_ = true;
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
        if (!window_) Fail("cannot open the window");
        SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
        const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!sdlRenderer_) {
            log::Writef("No accelerated renderer ({}); drawing in software", SDL_GetError());
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!sdlRenderer_) Fail("cannot make a renderer for the window");
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0)
            vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, surface_);
    SizeChanged();
}

Display::~Display() {
    // Textures belong to the renderer: free them while it still exists.
    if (auto* sprites = engine_.TryGet<SpriteCache>()) sprites->DestroyTextures();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SizeChanged();
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        ToggleFullscreen();
    }
}

void Display::SetFullscreen(bool fullscreen) {
    if (window_ && SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Writef("Cannot switch fullscreen {}: {}", fullscreen ? "on" : "off", SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    SizeChanged();
}

void Display::SizeChanged() {
    renderer_->RefreshSize();
    RenderWorld::Of(engine_).SetScreenSize(renderer_->width(), renderer_->height());
}

void Display::Draw(Engine& engine) {
    SizeChanged();
    RenderWorld::Of(engine).DrawFrame(*renderer_);
    for (const auto& file : engine.app().TakePendingCaptures()) SaveFrame(file);
    SDL_RenderPresent(sdlRenderer_);
}

void Display::ReleaseUnusedResources() {
    if (auto* sprites = engine_.TryGet<SpriteCache>()) sprites->ReleaseUnused();
}

bool Display::SaveFrame(const std::filesystem::path& file) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        log::Writef("Screenshot {}: cannot make its folder: {}", file.string(), error.message());
        return false;
    }
    const int w = renderer_->width(), h = renderer_->height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool saved = shot && SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                              shot->pitch) == 0;
    saved = saved && IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (!saved) log::Writef("Screenshot {}: {}", file.string(), SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return saved;
}

}  // namespace platform
