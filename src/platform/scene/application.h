#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Application control as the game sees it: quitting, the window's close request and full-screen
// key, the target frame rate, the version string, whether the game is in front of the user, and
// screen captures (written by the drawing system after the frame is drawn).
class Application {
  public:
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- the window's own ways out: its close request and the full-screen key (F11). Normally the
    // first quits and the second switches full screen at once. The game may hold them, so that a
    // child cannot leave the game or its full screen by chance: held, each only asks (TakeCloseAsked,
    // TakeFullscreenAsked) and the game answers with Quit or ToggleFullscreen once a grown-up agrees.
    // A browser page's tab and full screen belong to the browser, and there nothing can hold them.
    static bool WindowControlsCanBeHeld();
    void HoldWindowControls(bool held) { windowControlsHeld_ = held && WindowControlsCanBeHeld(); }
    bool windowControlsHeld() const { return windowControlsHeld_; }
    void AskToClose();
    void AskToToggleFullscreen();
    bool TakeCloseAsked() { return std::exchange(closeAsked_, false); }
    bool TakeFullscreenAsked() { return std::exchange(fullscreenAsked_, false); }
    bool closeAsked() const { return closeAsked_; }
    bool fullscreenAsked() const { return fullscreenAsked_; }
    // Switches full screen at the next drawn frame (the drawing system takes it).
    void ToggleFullscreen() { fullscreenToggle_ = true; }
    bool TakeFullscreenToggle() { return std::exchange(fullscreenToggle_, false); }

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
    bool windowControlsHeld_ = false;
    bool closeAsked_ = false;
    bool fullscreenAsked_ = false;
    bool fullscreenToggle_ = false;
    bool inBackground_ = false;
    int targetFrameRate_ = 60;
    std::vector<std::filesystem::path> pendingCaptures_;
};

}  // namespace platform
