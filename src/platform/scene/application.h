#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Application control as the game sees it: quitting, the target frame rate, the version string,
// whether the game is in front of the user, and screen captures (written by the drawing system after
// the frame is drawn).
class Application {
  public:
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Frames per second the frame limiter aims for; 0 or less means as fast as possible.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    const std::string& version() const;

    // Away and back: whoever sees the window (the display, a browser page's visibility) says when
    // the player can no longer see it. The engine tells systems and components at the next frame.
    bool inBackground() const { return inBackground_; }
    void SetInBackground(bool inBackground) { inBackground_ = inBackground; }

    // Asks for the next drawn frame to be written to a PNG file.
    void CaptureScreenshot(std::filesystem::path file) { pendingCaptures_.push_back(std::move(file)); }
    std::vector<std::filesystem::path> TakePendingCaptures() { return std::exchange(pendingCaptures_, {}); }

  private:
    bool quitRequested_ = false;
    bool inBackground_ = false;
    int targetFrameRate_ = 60;
    std::vector<std::filesystem::path> pendingCaptures_;
};

}  // namespace platform
