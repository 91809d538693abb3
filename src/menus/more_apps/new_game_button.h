#pragma once

#include <string>

#include "platform/scene/component.h"

namespace menus {

// A button that opens the store page of one game, named by its package id.
class NewGameButton : public platform::Component {
  public:
    std::string gameID;

    void Awake() override;
};

}  // namespace menus
