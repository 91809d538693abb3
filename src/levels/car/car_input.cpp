/*
 * Passes pedal and jump presses on to the car controller, then runs the matching face routine on
 * this component. A pedal press only sets the controller's direction, which stays set until
 * ReleaseGasBrake clears it or the other pedal replaces it.
 */
#include "levels/car/car_input.h"

#include "core/sound/driver_voice.h"
#include "levels/car/car_controller_new.h"
#include "platform/scene/engine.h"

namespace levels {

void CarInput::Start() {
    StartRoutine(FindCar());
}

platform::Routine CarInput::FindCar() {
    co_await platform::Seconds(0.3);
    // The search happens once, so the car must exist by now; nothing here looks again.
    carController = engine().FindObjectOfType<CarControllerNew>();
}

void CarInput::Gas() {
    CarControllerNew* car = carController.get();
    if (!car) return;
    PlayVoice(*car);
    car->Acceleration();
    StartRoutine(car->ChangeSpriteAccSpd());
}

void CarInput::Brake() {
    CarControllerNew* car = carController.get();
    if (!car) return;
    car->Brake();
    StartRoutine(car->ChangeSpriteNormal());
}

void CarInput::ReleaseGasBrake() {
    CarControllerNew* car = carController.get();
    if (!car) return;
    car->GasBrakeRelease();
    StartRoutine(car->ChangeSpriteNormal());
}

void CarInput::Jump() {
    CarControllerNew* car = carController.get();
    if (!car) return;
    car->CarJump();
    StartRoutine(car->ChangeSpriteJump());
}

void CarInput::PlayVoice(const CarControllerNew& car) {
    core::PlayDriverVoice(core::DriverVoiceOf(car));
}

}  // namespace levels
