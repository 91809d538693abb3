#pragma once

#include <SDL2/SDL.h>

namespace platform {

// The renderer for a window: an accelerated one (waiting for the screen's refresh when `vsync`) on a
// GPU, else SDL's software renderer. A GL driver that rasterises on the CPU (llvmpipe and its kin, as
// in virtual machines and display servers without a GPU) is passed over for the software renderer,
// which draws the game's 2D pictures on one core where such a driver keeps several busy, and whose
// picture the display can read cheaply to rest on a still screen. In a browser page the same holds
// for WebGL drawn by SwiftShader (a browser without a GPU). On the desktop the driver is asked about in
// a child process first (gl_check.h), so that a game drawing in software keeps nothing of the driver.
// Null (SDL's error set) when there is no renderer at all.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync);

}  // namespace platform
