// The browser's back gesture as the game's back key. In a page a step back through the browser's
// history would leave the game; the page's script (src/app/web/pre.js) keeps an entry of its own on
// top of the history and calls this when a step back lands on it, just as a phone's back key
// reaches an app. Nothing here is built into the desktop game.
#ifdef __EMSCRIPTEN__

#include <SDL2/SDL.h>
#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void hillhop_browser_back() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

#endif
