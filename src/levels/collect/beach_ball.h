#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace levels {

// A ball the car kicks away: it hops off, stops blocking, falls through the ground and is gone
// three seconds later.
class BeachBall : public platform::Component {
  public:
    static constexpr double kLifeAfterKick = 3;  // seconds

    void OnCollisionEnter(platform::Collision& collision) override;

  private:
    platform::Routine DestroyLater();
};

}  // namespace levels
