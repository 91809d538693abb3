#pragma once

#include "platform/scene/component.h"

namespace levels {

// On the completed panel, so the back key leaves the level only once the panel shows: to the level
// select, or after a spin-wheel ride back to the car select.
class PanelCompletedMenuButton : public platform::Component {
public:
    void Update() override;
};

}  // namespace levels
