#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Toggle;
}

namespace menus {

// The parents' two switches, for the music and for the sound effects: they show the stored state
// and change it at once.
class SoundSwitchControls : public platform::Component {
  public:
    platform::Handle<platform::Toggle> musicToggle;
    platform::Handle<platform::Toggle> effectsToggle;

    void Awake() override;
};

}  // namespace menus
