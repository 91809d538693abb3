#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/progress/user_data.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class SceneObject;
}

namespace menus {

// Gives each level button of the chosen world its look: completed, the next one to play (the first
// not completed), or not yet completed. Nothing is locked.
class LevelSelectManager : public platform::Component {
  public:
    std::vector<platform::Handle<platform::SceneObject>> levelButtons;
    std::array<int, core::UserData::kLevelsPerTheme> levelStatus{};
    std::string levelPassed, levelNext, levelPending;
    bool flag = false;

    void Awake() override;
};

}  // namespace menus
