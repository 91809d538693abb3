#include "platform/render/window_renderer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/render/gl_check.h"

namespace platform {
namespace {

bool RasterisesOnTheCpu(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 4> kCpuDrivers = {"llvmpipe", "softpipe", "Software Rasterizer",
                                                             "SwiftShader"};
    for (std::string_view driver : kCpuDrivers) {
        if (glRenderer.find(driver) != std::string_view::npos) return true;
    }
    return false;
}

// Whether the GL driver named draws on the CPU, which the log then says.
bool SaysGlDrawsOnTheCpu(std::string_view glRenderer) {
    if (!RasterisesOnTheCpu(glRenderer)) return false;
    log::Writef("GL draws on the CPU ({}); drawing with SDL's software renderer instead", glRenderer);
    return true;
}

#ifdef __EMSCRIPTEN__

// A canvas keeps the kind of drawing context it first gives out, so a page cannot fall back to
// software once WebGL has been tried on its canvas: the browser's GL driver is asked about on a
// canvas of its own first. Browsers name every WebGL renderer "WebKit WebGL"; the driver underneath
// (a GPU's, or SwiftShader drawing on the CPU) comes through the debug extension where offered.
EM_JS(void, BrowserGlDriverName, (char* name, int size), {
    var gl = document.createElement("canvas").getContext("webgl");
    var info = gl ? gl.getExtension("WEBGL_debug_renderer_info") : null;
    stringToUTF8(info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "", name, size);
    var lose = gl ? gl.getExtension("WEBGL_lose_context") : null;
    if (lose) lose.loseContext();
});

std::string BrowserGlDriver() {
    char name[256];
    BrowserGlDriverName(name, sizeof name);
    return name;
}

#else

std::string BrowserGlDriver() {
    return {};
}

#endif

// Whether asking a child process (gl_check.h) says to draw in software: when GL would draw on the
// CPU, when there is no accelerated renderer, or when the check failed in a way that makes the driver
// unsafe to load here. False when it could not ask, or when an accelerated renderer is worth trying.
bool ChildSaysSoftware() {
    const std::optional<GlCheck> check = TakeGlCheck();
    if (!check) return false;
    switch (check->answer) {
        case GlCheck::Answer::Gl:
            return SaysGlDrawsOnTheCpu(check->driver);
        case GlCheck::Answer::OtherKind:
            return false;
        case GlCheck::Answer::NoRenderer:
            log::Writef("No accelerated renderer ({}); drawing in software", check->driver);
            return true;
        case GlCheck::Answer::DidNotAnswer:
            log::Write("The graphics driver check crashed or hung; drawing in software");
            return true;
    }
    return false;
}

// Whether to draw in software without trying an accelerated renderer in this process at all.
bool SoftwareFromTheStart() {
    return SaysGlDrawsOnTheCpu(BrowserGlDriver()) || ChildSaysSoftware();
}

}  // namespace

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync) {
    SDL_Renderer* renderer = nullptr;
    if (!SoftwareFromTheStart()) {
        renderer = SDL_CreateRenderer(window, -1,
                                      SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!renderer) {
            log::Writef("No accelerated renderer ({}); drawing in software", SDL_GetError());
        } else if (SaysGlDrawsOnTheCpu(GlRendererName(renderer))) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (renderer) return renderer;
    // Without this SDL may show the software picture through a GL texture, the very cost avoided.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace platform
