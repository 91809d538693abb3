#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

namespace menus {

class ParentalGate;

// The rest screen shown once the day's play has reached its limit: the menu music gives way to the
// lullaby, nothing on it does anything for a child, and only the parental gate leads on, to a
// grown-ups' choice: more minutes, no limit for the rest of today, or back to the rest. What is
// chosen is stored with today's count, which is kept; time on this screen is not counted as play.
class RestScreenManager : public platform::Component {
  public:
    platform::Handle<ParentalGate> parentalGate;
    // Authored: the grown-ups' choice, hidden until the gate is answered, and its line of today's play.
    platform::Handle<platform::SceneObject> choices;
    platform::Handle<platform::Text> playedToday;

    void Awake() override;
    void Update() override;

    // What the gate leads to.
    void ShowChoices();
    // "Back to rest", the back key and a choice left untouched.
    void HideChoices();
    // `minutes` more from now (core::kNoLimitToday for the rest of the day), then the main menu.
    void PlayOn(int minutes);
};

}  // namespace menus
