#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Button;
}

namespace menus {

class UIManager;

// The select button of one car page: stores the car of the page being shown and opens the theme screen.
class CarSelectionManager : public platform::Component {
  public:
    platform::Handle<UIManager> uiManager;
    platform::Handle<platform::Button> selectButton;

    void Awake() override;
};

// The select button of one theme page: stores the theme being shown and opens the level select.
class ThemeSelectionManager : public platform::Component {
  public:
    platform::Handle<UIManager> uiManager;
    platform::Handle<platform::Button> selectButton;

    void Awake() override;
};

}  // namespace menus
