#pragma once

#include <string>

#include "platform/scene/component.h"

namespace menus {

// The minigames page's back button: it shows a home picture when it leads back to the car screen,
// otherwise its authored back arrow.
class BackButtonMinigames : public platform::Component {
  public:
    std::string homeSprite;

    void Awake() override;
};

}  // namespace menus
