#include "platform/render/window_renderer.h"

#include <SDL2/SDL_opengl.h>

#include <array>
#include <cstring>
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

}  // namespace

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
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
