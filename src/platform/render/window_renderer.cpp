#include "platform/render/window_renderer.h"

#include <SDL2/SDL_opengl.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/base/log.h"

namespace platform {
namespace {

// The GL driver's own name for the current context's renderer, or empty.
std::string_view GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    // The renderer has just made its context current.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? std::string_view(reinterpret_cast<const char*>(name)) : std::string_view();
}

bool RasterisesOnTheCpu(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 4> kCpuDrivers = {"llvmpipe", "softpipe", "Software Rasterizer",
                                                             "SwiftShader"};
    for (std::string_view driver : kCpuDrivers) {
        if (glRenderer.find(driver) != std::string_view::npos) return true;
    }
    return false;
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

}  // namespace

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    const std::string browserGl = BrowserGlDriver();
    const bool browserGlOnTheCpu = RasterisesOnTheCpu(browserGl);
    SDL_Renderer* renderer = browserGlOnTheCpu ? nullptr : SDL_CreateRenderer(window, -1, flags);
    if (browserGlOnTheCpu) {
        log::Writef("GL draws on the CPU ({}); drawing with SDL's software renderer instead", browserGl);
    } else if (!renderer) {
        log::Writef("No accelerated renderer ({}); drawing in software", SDL_GetError());
    } else if (const std::string_view gl = GlRendererName(renderer); RasterisesOnTheCpu(gl)) {
        log::Writef("GL draws on the CPU ({}); drawing with SDL's software renderer instead", gl);
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (renderer) return renderer;
    // Without this SDL may show the software picture through a GL texture, the very cost avoided.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace platform
