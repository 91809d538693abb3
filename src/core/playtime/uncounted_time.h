#pragma once

#include "platform/scene/component.h"

namespace core {

// Time that is not the child's play: while this component is active (on a grown-ups' screen, on the
// parental gate's open panel, on the rest screen) today's play count stands still.
class UncountedTime : public platform::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace core
