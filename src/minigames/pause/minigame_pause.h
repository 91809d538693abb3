#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Engine;
class Transform;
}  // namespace platform

namespace minigames {

// The pause of a minigame. When the game goes to the background (or a gamepad's start button is
// pressed) time stops, as the levels' pause stops it, and a panel waits: a big "play on" button that
// lets time run again and a "leave" button to the minigames page. A game that has ended switches it
// off and is left to its celebration. Pressing start on the panel plays on, as the levels' pause does.
class MinigamePause : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> panelOverlay;
    platform::Handle<platform::SceneObject> panelPause;
    platform::Handle<platform::SceneObject> buttonContinue;
    platform::Handle<platform::SceneObject> buttonLeave;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool inBackground) override;

    void Pause();
    void PlayOn();
    bool paused() const;
    // The game has ended: nothing is left to pause.
    void SwitchOff();

  private:
    void Leave();
};

// The panel (built hidden, over everything else on the canvas) with its pause component.
MinigamePause& AddMinigamePause(platform::Engine& engine, platform::Transform& canvas);

// Switches off the scene's pause, if it has one, when a game ends.
void SwitchOffMinigamePause(platform::Engine& engine);

}  // namespace minigames
