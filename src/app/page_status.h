#pragma once

#include <string>

#include "platform/scene/engine.h"

namespace app {

// Tells a browser page which scene is on screen once a frame of it has been drawn: the page marks
// it on its root element (data-scene) for its tests and notes when each scene first showed for its
// benchmark. The desktop game has no page, and this does nothing there.
class PageStatus {
  public:
    // `loadedAScene`: the frame ended in a scene load, so what it drew was the scene before.
    void FrameDrawn(const platform::Engine& engine, bool loadedAScene);

  private:
    std::string shownScene_;
};

}  // namespace app
