/*
 * Reports a scene to the page once per change by remembering the last name sent; outside
 * Emscripten builds the method is empty.
 */
#include "app/page_status.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace app {

#ifdef __EMSCRIPTEN__

namespace {

// Does nothing on a page that has not set the hillhopSceneShown hook.
EM_JS(void, ShowSceneOnPage, (const char* name), {
    if (Module.hillhopSceneShown) Module.hillhopSceneShown(UTF8ToString(name));
});

}  // namespace

void PageStatus::FrameDrawn(const platform::Engine& engine, bool loadedAScene) {
    if (loadedAScene || engine.sceneName() == shownScene_) return;
    shownScene_ = engine.sceneName();
    ShowSceneOnPage(shownScene_.c_str());
}

#else

void PageStatus::FrameDrawn(const platform::Engine&, bool) {}

#endif

}  // namespace app
