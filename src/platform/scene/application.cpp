/*
 * Routes the window's close and full-screen requests: while the controls are held each only sets a
 * flag for the game to take, otherwise it goes straight to Quit or ToggleFullscreen.
 */
#include "platform/scene/application.h"

#include "platform/base/version.h"

namespace platform {

bool Application::WindowControlsCanBeHeld() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

void Application::AskToClose() {
    if (windowControlsHeld_) {
        closeAsked_ = true;
    } else {
        Quit();
    }
}

void Application::AskToToggleFullscreen() {
    if (windowControlsHeld_) {
        fullscreenAsked_ = true;
    } else {
        ToggleFullscreen();
    }
}

const std::string& Application::version() const {
    static const std::string version = kVersionString;
    return version;
}

}  // namespace platform
