#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class SceneObject;
class Toggle;
}  // namespace platform

namespace menus {

// The tabs of the parents' page: section i shows exactly while tab i is on.
class ToggleGroupParentsPage : public platform::Component {
  public:
    std::vector<platform::Handle<platform::Toggle>> toggles;
    std::vector<platform::Handle<platform::SceneObject>> pages;

    void Awake() override;

    // A tab was switched: the slide sound, then the sections follow the tabs.
    void ShowCurrent();

  private:
    void ShowSections();
};

}  // namespace menus
