#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Button;
}

namespace levels {

// On the level's pause button: the pause menu (time stops while it shows), the back key and a
// gamepad's start button while driving, the pause when the game goes to the background, and the bindings of
// every button of the pause and completed panels. A spin-wheel ride (read once, on creation) offers only the
// menu buttons, which lead back to the car select.
class PauseButton : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> panelOverlay;
    platform::Handle<platform::SceneObject> panelPause;
    platform::Handle<platform::SceneObject> buttonMenu;
    platform::Handle<platform::SceneObject> buttonReplay;
    platform::Handle<platform::SceneObject> buttonContinue;
    platform::Handle<platform::SceneObject> completedMenu;
    platform::Handle<platform::SceneObject> completedReplay;
    platform::Handle<platform::SceneObject> completedNext;

    void Awake() override;
    void Update() override;
    // A child who turns away (or whose window is hidden) finds the level paused on return.
    void OnApplicationPause(bool inBackground) override;

    // Shows the pause menu and stops time, or hides it and lets time run again.
    void Toggle();
    bool paused() const;
    // At the finish: the back key and the pause button stop working.
    void SwitchOff();

  private:
    void BindNormalLevel();
    void BindSpinWheelRide();
    void SendEvent(const char* parameter, const char* value);
    void PlayButtonSound();
    void LeaveTo(const char* parameter, const char* value, bool releaseResources, std::string_view scene);
    void LeaveRide();
};

// The button on a panel object, or null.
platform::Button* ButtonOf(const platform::Handle<platform::SceneObject>& object);

}  // namespace levels
