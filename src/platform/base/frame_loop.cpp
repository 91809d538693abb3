#include "platform/base/frame_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

std::function<bool()>& PageFrame() {
    static std::function<bool()> frame;
    return frame;
}

void CallPageFrame() {
    PageFrame()();
}

}  // namespace

void RunFrames(std::function<bool()> frame) {
    PageFrame() = std::move(frame);
    // A rate of 0 follows the browser's own refresh (requestAnimationFrame), which also pauses a
    // hidden tab. Simulating an infinite loop keeps the code after this call from running.
    emscripten_set_main_loop(CallPageFrame, 0, true);
}

void RunFrameNow() {
    if (PageFrame()) CallPageFrame();
}

#else

void RunFrames(std::function<bool()> frame) {
    while (frame()) {
    }
}

void RunFrameNow() {}

#endif

}  // namespace platform
