#pragma once

#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Engine;
}

namespace core {

// A development aid: each press of the X key saves the screen as screenshots/<n>.png in the data
// folder, numbered from 0 in every run. One copy lives for the whole run; later copies (a scene that
// holds it loaded again) remove themselves.
class ScreenshotUtility : public platform::Component {
  public:
    static inline platform::Handle<ScreenshotUtility> instance;

    std::int32_t screnshotNo = 0;

    void Awake() override;
    void Update() override;
};

// Puts the screenshot key in the scene being built; the run keeps the first one it meets.
void AddScreenshotUtility(platform::Engine& engine);

}  // namespace core
