#include "platform/render/browser_canvas.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

// A sharper picture than twice the page's pixels is not worth its frames, nor more than about
// three and a half million pixels in all.
constexpr float kHighestPixelRatio = 2;
constexpr double kMostPixels = 3.5e6;
// The software renderer's frame in a level costs about as much as blending this many pictures the
// size of the canvas over one another, and two fifths of one besides whatever the size (measured in
// headless Chromium, its processor at full speed and slowed fourfold).
constexpr double kLevelLayers = 3.5;
constexpr double kUnscaledLayers = 0.4;

struct PageSize {
    double width = 0, height = 0;
};

PageSize CanvasPageSize() {
    PageSize size;
    emscripten_get_element_css_size("#canvas", &size.width, &size.height);
    return size;
}

// Milliseconds to blend one canvas-sized picture over another, on this machine, now: the mean of
// several, since a browser slowing its processor does so by pausing it now and then.
double BlendMilliseconds(int width, int height) {
    constexpr int kRounds = 8;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    double took = 0;
    if (target && picture) {
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 120, 40, 160));
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(picture, nullptr, target, nullptr);
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < kRounds; ++round) SDL_BlitSurface(picture, nullptr, target, nullptr);
        took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kRounds;
    }
    SDL_FreeSurface(target);
    SDL_FreeSurface(picture);
    return took;
}

// The largest scale whose level frames this machine's blending speed predicts within the budget.
float SoftwareStartScale(const PageSize& page, float highest) {
    const int width = std::max(1, static_cast<int>(page.width)), height = std::max(1, static_cast<int>(page.height));
    const double blend = std::max(BlendMilliseconds(width, height), 1e-3);
    const double room = DrawingScale::kFrameBudgetMs / blend - kUnscaledLayers;
    const float start = static_cast<float>(std::sqrt(std::max(room, 0.0) / kLevelLayers));
    const float scale = std::clamp(start, DrawingScale::kLowest, highest);
    log::Writef("Display: blending the {}x{} page takes {:.2f} ms; drawing at {:.2f} of its pixels", width, height,
                blend, scale);
    return scale;
}

}  // namespace

std::unique_ptr<BrowserCanvas> BrowserCanvas::ForPage(SDL_Window* window, bool software) {
    const PageSize page = CanvasPageSize();
    const double area = std::max(1.0, page.width * page.height);
    const float highest = static_cast<float>(std::min<double>({emscripten_get_device_pixel_ratio(), kHighestPixelRatio,
                                                               std::sqrt(kMostPixels / area)}));
    const float start = software ? SoftwareStartScale(page, std::min(highest, 1.0f)) : highest;
    auto canvas = std::make_unique<BrowserCanvas>(window, DrawingScale(highest, start));
    canvas->Fit();
    return canvas;
}

void BrowserCanvas::Fit() {
    const PageSize page = CanvasPageSize();
    if (page.width < 1 || page.height < 1) return;
    const int width = std::max(1, static_cast<int>(std::lround(page.width * scale())));
    const int height = std::max(1, static_cast<int>(std::lround(page.height * scale())));
    int now = 0, nowHeight = 0;
    SDL_GetWindowSize(window_, &now, &nowHeight);
    if (now != width || nowHeight != height) SDL_SetWindowSize(window_, width, height);
}

#else

std::unique_ptr<BrowserCanvas> BrowserCanvas::ForPage(SDL_Window*, bool) {
    return nullptr;
}

void BrowserCanvas::Fit() {}

#endif

void BrowserCanvas::FrameDrawn() {
    scale_.FrameWorked(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - frameStart_).count());
}

void BrowserCanvas::SceneLoading() {
    const float before = scale_.scale();
    if (scale_.ForNextScene() == before) return;
    log::Writef("Display: drawing at {:.2f} of the page's pixels from this scene on", scale_.scale());
    Fit();
}

}  // namespace platform
