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

    // False while the window is minimised, hidden or without the keyboard focus, or the app is in the
    // background on a phone; the display keeps it up to date. Always true without a window.
    bool inForeground() const { return inForeground_; }
    void SetInForeground(bool inForeground) { inForeground_ = inForeground; }

    // Asks for the next drawn frame to be written to a PNG file.
    void CaptureScreenshot(std::filesystem::path file) { pendingCaptures_.push_back(std::move(file)); }
    std::vector<std::filesystem::path> TakePendingCaptures() { return std::exchange(pendingCaptures_, {}); }

private:
    bool quitRequested_ = false;
    int targetFrameRate_ = 60;
    bool inForeground_ = true;
    std::vector<std::filesystem::path> pendingCaptures_;
};

}  // namespace platform
