#pragma once

#include <chrono>

namespace platform {

// Keeps a windowed game at its target frame rate by sleeping (never spinning) until each frame's
// deadline. Falls back to the current time when a frame ran late, so it never tries to catch up.
class FrameLimiter {
  public:
    // Sleeps until one frame at `framesPerSecond` has passed since the previous call's deadline.
    // A rate of 0 or less returns at once; so does every call in a browser page, whose frames the
    // browser paces.
    void Wait(int framesPerSecond);

  private:
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now();
};

}  // namespace platform
