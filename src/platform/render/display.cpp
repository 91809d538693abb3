#include "platform/render/display.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/base/log.h"
#include "platform/render/raster_jobs.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite.h"
#include "platform/render/window_renderer.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

constexpr int kMinimumWidth = 480, kMinimumHeight = 360;

// Reads SDL's error text at once, so call it straight after the failing SDL call, before another
// one can replace the message.
[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// With no desktop to draw on, SDL falls back to a video driver that shows nothing; a window there
// would run unseen. Those drivers still serve whoever asks for them by name.
bool FellBackToAnInvisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    return (name == "offscreen" || name == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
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
        if (FellBackToAnInvisibleDriver()) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("no desktop display was found");
        }
        videoStarted_ = true;
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
        if (!window_) Fail("cannot open the window");
        sdlRenderer_ = CreateWindowRenderer(window_, options.vsync);
        if (!sdlRenderer_) Fail("cannot make a renderer for the window");
        SDL_RendererInfo info;
        bool software = false;
        if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
            software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software;
        }
        RasterJobs& rasterJobs = SpriteCache::Of(engine).rasterJobs();
        rasterJobs.inBackground = true;
        const SDL_Surface* windowPixels = software ? SDL_GetWindowSurface(window_) : nullptr;
        if (windowPixels && windowPixels->format->Amask == 0 && windowPixels->format->BytesPerPixel == 4) {
            rasterJobs.opaqueFormat = windowPixels->format->format;
        }
        browserCanvas_ = BrowserCanvas::ForPage(window_, software);
        // A page is as small as the browser shows it; only a desktop window has a smallest size.
        if (!browserCanvas_) SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, surface_);
    SizeChanged();
}

Display::~Display() {
    // Textures belong to the renderer: free them while it still exists.
    if (auto* sprites = engine_.TryGet<SpriteCache>()) sprites->DestroyTextures();
    // Teardown runs from user to owner: the wrapper goes before the SDL renderer, the renderer
    // before the surface or window it draws to, and the video subsystem last.
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::HandleEvent(const SDL_Event& event) {
    // Whatever happens may change the picture, or needs it drawn again (an exposed window).
    still_.Wake();
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (browserCanvas_) browserCanvas_->Fit();
                SizeChanged();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                hidden_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
                hidden_ = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                unfocused_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                unfocused_ = false;
                break;
            default:
                break;
        }
        engine_.app().SetInBackground(hidden_ || unfocused_);
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
        // Phones and tablets say it this way.
        hidden_ = event.type == SDL_APP_WILLENTERBACKGROUND;
        engine_.app().SetInBackground(hidden_ || unfocused_);
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        // Unless the game holds the key, full screen switches at once.
        engine_.app().AskToToggleFullscreen();
        if (engine_.app().TakeFullscreenToggle()) ToggleFullscreen();
    }
}

void Display::SetFullscreen(bool fullscreen) {
    // On failure fullscreen_ keeps its old value, so the next toggle tries the same switch again.
    // Without a window only the flag changes.
    if (window_ && SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Writef("Cannot switch fullscreen {}: {}", fullscreen ? "on" : "off", SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    SizeChanged();
}

void Display::BringForward() {
    if (!window_) return;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    log::Write("The game was started again; its window came forward");
}

void Display::SizeChanged() {
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &outputWidth, &outputHeight);
    // A minimised window may report no size; the game keeps the shape it had.
    if (outputWidth <= 0 || outputHeight <= 0) return;
    const DrawingArea area = FitDrawingArea(outputWidth, outputHeight);
    int logicalWidth = 0, logicalHeight = 0;
    SDL_RenderGetLogicalSize(sdlRenderer_, &logicalWidth, &logicalHeight);
    // The logical size is set even when it is the whole output: the scale stays exactly 1, so
    // pictures are copied pixel for pixel, and every output takes the same path.
    if (logicalWidth != area.width || logicalHeight != area.height) {
        SDL_RenderSetLogicalSize(sdlRenderer_, area.width, area.height);
    }
    area_ = area;
    // The order matters: the renderer takes its size after the logical size is set, and the
    // RenderWorld then copies it for the cameras.
    renderer_->RefreshSize();
    RenderWorld::Of(engine_).SetScreenSize(renderer_->width(), renderer_->height());
}

void Display::FillBars() {
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &outputWidth, &outputHeight);
    // The area fills the output, so there are no bars to paint.
    if (area_.width == outputWidth && area_.height == outputHeight) return;
    // Outside the drawing area only the output's own coordinates reach.
    SDL_RenderSetLogicalSize(sdlRenderer_, 0, 0);
    SDL_SetRenderDrawBlendMode(sdlRenderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
    // An area narrower than the output gets bars at left and right, otherwise at top and bottom.
    // For an output 2000 wide and an area 1680 wide at x = 160, the second bar starts at 1840 and
    // is 2000 − 160 − 1680 = 160 wide.
    const SDL_Rect bars[2] = {
        area_.width < outputWidth ? SDL_Rect{0, 0, area_.x, outputHeight}
                                  : SDL_Rect{0, 0, outputWidth, area_.y},
        area_.width < outputWidth
            ? SDL_Rect{area_.x + area_.width, 0, outputWidth - area_.x - area_.width, outputHeight}
            : SDL_Rect{0, area_.y + area_.height, outputWidth, outputHeight - area_.y - area_.height}};
    SDL_RenderFillRects(sdlRenderer_, bars, 2);
    // Puts the drawing area back; otherwise the next frame and SDL's mouse mapping would use the
    // whole output.
    SDL_RenderSetLogicalSize(sdlRenderer_, area_.width, area_.height);
}

void Display::BeginFrame(Engine&) {
    if (browserCanvas_) browserCanvas_->FrameStarted();
}

void Display::Draw(Engine& engine) {
    if (engine.app().TakeFullscreenToggle()) ToggleFullscreen();
    if (auto* sprites = engine.TryGet<SpriteCache>()) sprites->rasterJobs().Collect();
    SizeChanged();
    const auto captures = engine.app().TakePendingCaptures();
    if (captures.empty() && (hidden_ || !still_.ShouldDraw())) return;
    RenderWorld::Of(engine).DrawFrame(*renderer_);
    for (const auto& file : captures) SaveFrame(file);
    FillBars();
    if (window_) still_.Drawn(renderer_->TakePictureHash());
    SDL_RenderPresent(sdlRenderer_);
    if (browserCanvas_) browserCanvas_->FrameDrawn();
}

double Display::SecondsUntilDue(Engine& engine) {
    const auto* sprites = engine.TryGet<SpriteCache>();
    return sprites && sprites->rasterJobs().outstanding() > 0 ? 0 : kNeverDue;
}

void Display::OnSceneLoading(Engine&) {
    if (!browserCanvas_) return;
    browserCanvas_->SceneLoading();
    SizeChanged();
}

void Display::OnSceneBuilt(Engine& engine) {
    RenderWorld& world = RenderWorld::Of(engine);
    renderer_->SetPreparing(true);
    world.DrawFrame(*renderer_);
    renderer_->SetPreparing(false);
    SpriteCache::Of(engine).rasterJobs().FinishAll();
    // Drawn once unseen, so that what the first drawing of a picture costs (its texture, a text's
    // letters) is spent here too; the next frame draws over it. Not in a browser page drawn by WebGL,
    // whose canvas shows whatever its frame drew, presented or not; a page drawn in software shows
    // only what is presented.
    if (browserCanvas_ && !renderer_->software()) return;
    world.DrawFrame(*renderer_);
    SDL_RenderFlush(sdlRenderer_);
    renderer_->TakePictureHash();
    // A page's first scene is presented here once too, unseen under the page's loading picture: the
    // browser's first run of the script that copies a picture onto the canvas is several times
    // slower than its later ones, and should not make the scene's first frame a stall.
    if (browserCanvas_ && !presentedInPage_) SDL_RenderPresent(sdlRenderer_);
    presentedInPage_ = true;
}

void Display::ReleaseUnusedResources() {
    if (auto* sprites = engine_.TryGet<SpriteCache>()) sprites->ReleaseUnused();
}

bool Display::SaveFrame(const std::filesystem::path& file) {
    std::error_code error;
    // A bare file name has no parent folder, so there is nothing to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        log::Writef("Screenshot {}: cannot make its folder: {}", file.string(), error.message());
        return false;
    }
    const int w = renderer_->width(), h = renderer_->height();
    // Sized to the drawing area, so letterbox bars stay out of the picture; 24-bit RGB has no
    // alpha, so the PNG is opaque.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool saved = shot && SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                              shot->pitch) == 0;
    // Each step runs only if the one before it succeeded, so a single log line covers them all.
    // The surface is freed either way.
    saved = saved && IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (!saved) log::Writef("Screenshot {}: {}", file.string(), SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return saved;
}

}  // namespace platform
