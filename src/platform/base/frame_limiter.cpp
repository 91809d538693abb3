#include "platform/base/frame_limiter.h"

#include <thread>

namespace platform {

#ifdef __EMSCRIPTEN__

// A page's frames come at the browser's refresh already, and a page cannot sleep: it would spin.
void FrameLimiter::Wait(int) {}

#else

void FrameLimiter::Wait(int framesPerSecond) {
    const auto now = std::chrono::steady_clock::now();
    if (framesPerSecond <= 0) {
        deadline_ = now;
        return;
    }
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    deadline_ += period;
    if (deadline_ < now) deadline_ = now;  // a late frame does not earn a burst of short ones
    std::this_thread::sleep_until(deadline_);
}

#endif

}  // namespace platform
