#pragma once

#include "platform/scene/component.h"

namespace menus {

// A rate button that takes itself away once used (the iOS page rates through the system's prompt).
class RateButtonIOS : public platform::Component {
  public:
    void HideButton();
};

}  // namespace menus
