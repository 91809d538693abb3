#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace menus {

class ParentalGate;

// The rest screen shown once the day's play has reached its limit: the menu music gives way to the
// lullaby, nothing on it does anything for a child, and only the parental gate leads on, to the main
// menu, with today's count starting again.
class RestScreenManager : public platform::Component {
  public:
    platform::Handle<ParentalGate> parentalGate;

    void Awake() override;
    void Update() override;

    // What the gate leads to.
    void PlayOn();
};

}  // namespace menus
