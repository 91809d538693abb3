#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "platform/services/clock.h"

namespace platform {
class Animator;
class Button;
class Canvas;
class Random;
class Text;
}  // namespace platform

namespace menus {

// The daily spin wheel, on the wheel object (which carries the wheel's animator). Once every
// 12 hours its spin button turns the wheel to one of eight bonus cars, shows the prize and sends the
// player on a one-level ride in it; in between, the screen shows the come-back-later picture and
// offers only the way back.
class SpinTheWheel : public platform::Component {
  public:
    static constexpr double kHoursBetweenSpins = 12;
    // When nothing is stored the last spin counts as long ago.
    static platform::DateTime NeverSpun() { return platform::Clock::LocalTime(2008, 1, 1, 1, 1, 1); }

    platform::Handle<platform::SceneObject> overlay;
    platform::Handle<platform::SceneObject> backButton;
    platform::Handle<platform::SceneObject> waitTomorrowObject;
    // Found on creation: the first button among the wheel's children, the wheel's own animator and
    // the canvas around it.
    platform::Handle<platform::Button> spinButton;
    platform::Handle<platform::Animator> animator;
    platform::Handle<platform::Canvas> canvas;
    // Optional, inside the come-back-later object: the time left, for a parent.
    platform::Handle<platform::Text> hoursLeftText;
    // The moment of the last spin.
    static inline platform::DateTime spinDate{};

    void Awake() override;

    void Spin();
    // Started by the end of a segment's animation: shows the prize, then starts the ride in it.
    platform::Routine LoadCar(std::string carName);
    void SetSpinDate();
    double GetHoursPassed() const;

    // A ride's level: one of the six worlds other than the kids' room, level 1 to 9, each equally likely.
    static std::string DrawRideScene(platform::Random& random);
    // "11 h 05 min", "40 min": the wait left, rounded up to the minute.
    static std::string WaitText(double hoursLeft);

  private:
    void OnSpinClicked();
    void ShowWaiting();
    platform::DateTime StoredSpinDate();
    const platform::Clock& clock() const;

    platform::RoutineHandle prize_;
};

}  // namespace menus
