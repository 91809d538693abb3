#pragma once

#include "platform/scene/component.h"

namespace levels {

// Shows the stored coin balance in its own text.
class UICoinText : public platform::Component {
public:
    void Awake() override { UpdateCoinCount(); }
    void UpdateCoinCount();
};

}  // namespace levels
