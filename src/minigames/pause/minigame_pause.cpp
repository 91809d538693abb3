/*
 * Stops and restarts a minigame by setting the engine's time scale and showing or hiding a panel.
 * The start button, the panel's buttons and the move to the background all lead to the same few
 * methods, which take the panel's visibility as the only record of being paused. AddMinigamePause
 * builds the objects and hands them to the component, whose Awake connects the buttons.
 */
#include "minigames/pause/minigame_pause.h"

#include "core/panels/game_panels.h"
#include "core/sound/sound_manager.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/selectable.h"

namespace minigames {

namespace {

// "Play on" is what a child wants most: the biggest button, on the right where the levels' is.
constexpr float kPlayOnSize = 280;
constexpr float kPlayOnOffset = 150, kLeaveOffset = -220;

void PlayButtonSound() {
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayButtonSound();
}

// The listener holds a handle, not a pointer, so a click after the component is gone does nothing.
// An object that is missing or has no Button is skipped silently.
void Bind(const platform::Handle<platform::SceneObject>& object, platform::Handle<MinigamePause> pause,
          void (MinigamePause::*action)()) {
    auto* button = object ? object->GetComponent<platform::Button>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([pause, action] {
        if (auto* own = pause.get()) (own->*action)();
    });
}

}  // namespace

// Needs the four handles filled in beforehand: an empty one leaves its button without an action.
void MinigamePause::Awake() {
    if (panelOverlay) panelOverlay->SetActive(false);
    if (panelPause) panelPause->SetActive(false);
    const platform::Handle<MinigamePause> self(this);
    Bind(buttonContinue, self, &MinigamePause::PlayOn);
    Bind(buttonLeave, self, &MinigamePause::Leave);
}

void MinigamePause::Update() {
    const auto* input = engine().TryGet<platform::Input>();
    if (!input || !input->ActionDown(platform::InputAction::Pause)) return;
    if (paused()) {
        PlayOn();
    } else {
        // Pause itself is silent because the move to the background calls it too; PlayOn makes its
        // own sound.
        PlayButtonSound();
        Pause();
    }
}

void MinigamePause::OnApplicationPause(bool inBackground) {
    // The check for being enabled makes SwitchOff count here as well, so a finished game is not
    // paused from the background.
    if (inBackground && isActiveAndEnabled()) Pause();
}

bool MinigamePause::paused() const {
    return panelPause && panelPause->activeSelf();
}

void MinigamePause::Pause() {
    // A repeated call, such as going to the background with the panel already open, changes
    // nothing.
    if (paused()) return;
    engine().time().SetTimeScale(0);
    core::ShowGamePanel(panelOverlay.get(), panelPause.get(), true);
}

void MinigamePause::PlayOn() {
    if (!paused()) return;
    PlayButtonSound();
    engine().time().SetTimeScale(1);
    core::ShowGamePanel(panelOverlay.get(), panelPause.get(), false);
}

void MinigamePause::Leave() {
    // The time scale belongs to the engine, not to this scene, so it is set back before the next
    // one loads.
    engine().time().SetTimeScale(1);
    PlayButtonSound();
    engine().LoadScene("MinigamesPage");
}

void MinigamePause::SwitchOff() {
    SetEnabled(false);
}

MinigamePause& AddMinigamePause(platform::Engine& engine, platform::Transform& canvas) {
    platform::SceneObject& overlay = core::BuildPanelOverlay(engine, canvas);
    platform::SceneObject& panel = core::BuildGamePanel(engine, "PanelPause", canvas, "UI/Panels/Pause");
    platform::SceneObject& playOn = core::AddGamePanelButton(engine, "ButtonContinue", panel, kPlayOnOffset,
                                                             kPlayOnSize, "UI/Buttons/Continue");
    // A gamepad's focus prefers "play on", so a hasty press does not leave the game.
    playOn.GetComponent<platform::Button>()->preferredFocus = true;
    platform::SceneObject& leave = core::AddGamePanelButton(engine, "ButtonLeave", panel, kLeaveOffset,
                                                            core::kGamePanelButtonSize, "UI/Buttons/Menu");
    auto& pause = engine.CreateObject("MinigamePause").AddComponent<MinigamePause>();
    pause.panelOverlay = overlay;
    pause.panelPause = panel;
    pause.buttonContinue = playOn;
    pause.buttonLeave = leave;
    return pause;
}

void SwitchOffMinigamePause(platform::Engine& engine) {
    if (auto* pause = engine.FindObjectOfType<MinigamePause>()) pause->SwitchOff();
}

}  // namespace minigames
