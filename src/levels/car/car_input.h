#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace levels {

class CarControllerNew;

// The level's on-screen pedals and jump button, bound to these operations by the level's user
// interface. It finds the car a moment after the level starts, because the car is copied in while
// the level is built; until then every operation does nothing.
class CarInput : public platform::Component {
  public:
    platform::Handle<CarControllerNew> carController;

    void Start() override;

    void Gas();
    void Brake();
    void ReleaseGasBrake();
    void Jump();

  private:
    platform::Routine FindCar();
    void PlayVoice(const CarControllerNew& car);
};

}  // namespace levels
