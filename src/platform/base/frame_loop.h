#pragma once

#include <functional>

namespace platform {

// Calls `frame` once a frame for as long as the program runs.
//
// On the desktop this is a plain loop that returns once `frame` answers false (the game quit, or a
// bounded run is over). A browser page must not block: there the frames come from the browser's
// animation callback, `frame` is kept for them, and this never returns to its caller. The caller's
// stack is given up all the same (the page's exception handling resets it), so whatever the frames
// use must live on the heap, owned by `frame`. A page cannot close itself, so it goes on calling
// `frame` even after an answer of false.
void RunFrames(std::function<bool()> frame);

// Runs the next frame at once, outside the browser's animation callback; nothing before RunFrames
// has begun, and nothing on the desktop. A hidden tab gets no more animation callbacks, so whatever
// the game must hear before the tab goes quiet (input/browser_visibility.cpp) needs this frame.
void RunFrameNow();

}  // namespace platform
