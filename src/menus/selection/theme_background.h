#pragma once

#include "platform/scene/component.h"

namespace menus {

// An image showing the picture of the chosen world ("ThemeBackgrounds/<theme>").
class ThemeBackground : public platform::Component {
  public:
    void Awake() override;
};

}  // namespace menus
