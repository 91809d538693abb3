// A hidden browser tab as an app sent to the background. The browser calls no animation frames
// while its tab is hidden, so SDL's own notice of the hiding would wait for the tab to come back and
// be read in the same frame as the notice of its return: the level would never pause and the music
// would play on behind another tab. The page's script (src/app/web/pre.js) calls this at every
// change of the page's visibility; it says it the way phones and tablets do, and a tab going away
// gets one frame at once, in which the game hears it, as the desktop does when its window hides.
// Nothing here is built into the desktop game.
#ifdef __EMSCRIPTEN__

#include <SDL2/SDL.h>
#include <emscripten.h>

#include "platform/base/frame_loop.h"

extern "C" EMSCRIPTEN_KEEPALIVE void hillhop_page_visibility(int hidden) {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event{};
    event.type = hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&event);
    if (hidden) platform::RunFrameNow();
}

#endif
