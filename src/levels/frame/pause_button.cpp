/*
 * Binds the panel buttons once in Awake, with one set of actions for a normal level and another
 * for a spin-wheel ride. Pausing and resuming, by click, key or loss of focus, run through Toggle,
 * which reads the current state from the overlay. The ways out to another scene go through LeaveTo
 * or LeaveRide, which set the engine's time scale back to 1 before loading, because a pause leaves
 * it at 0.
 */
#include "levels/frame/pause_button.h"

#include <functional>
#include <string>

#include "core/panels/game_panels.h"
#include "core/sound/sound_manager.h"
#include "levels/frame/level_names.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/services/analytics.h"
#include "platform/ui/selectable.h"

namespace levels {

namespace {

// Both panels send "menu_button" and "replay_button", so the parameter name tells which panel was
// used.
constexpr const char* kPausePanelEvent = "pause_panel_button_clicked";
constexpr const char* kCompletedPanelEvent = "completed_panel_button_clicked";

// An empty handle or an object without a button is skipped, so a scene may leave panel buttons
// out.
void Bind(const platform::Handle<platform::SceneObject>& object, std::function<void()> action) {
    if (platform::Button* button = ButtonOf(object)) button->onClick.AddListener(std::move(action));
}

}  // namespace

platform::Button* ButtonOf(const platform::Handle<platform::SceneObject>& object) {
    return object ? object->GetComponent<platform::Button>() : nullptr;
}

void PauseButton::Awake() {
    if (panelPause) panelPause->SetActive(false);
    // The listeners capture this component, so it must still exist whenever a button fires.
    Bind(gameObject(), [this] {
        SendEvent("gameplay_button_clicked", "pause_button");
        Toggle();
        PlayButtonSound();
    });
    if (OnSpinWheelRide(engine())) {
        BindSpinWheelRide();
    } else {
        BindNormalLevel();
    }
}

void PauseButton::BindNormalLevel() {
    // The one exit that also releases unused resources; the other LeaveTo calls pass false.
    Bind(buttonMenu, [this] { LeaveTo(kPausePanelEvent, "menu_button", true, "LevelSelect"); });
    Bind(buttonReplay, [this] { LeaveTo(kPausePanelEvent, "replay_button", false, engine().sceneName()); });
    Bind(buttonContinue, [this] {
        SendEvent(kPausePanelEvent, "play_button");
        PlayButtonSound();
        Toggle();
    });
    Bind(completedMenu, [this] { LeaveTo(kCompletedPanelEvent, "menu_button", false, "LevelSelect"); });
    Bind(completedReplay,
         [this] { LeaveTo(kCompletedPanelEvent, "replay_button", false, engine().sceneName()); });
    Bind(completedNext, [this] {
        LeaveTo(kCompletedPanelEvent, "next_button", false, NextLevelScene(engine().sceneName()));
    });
}

void PauseButton::BindSpinWheelRide() {
    Bind(buttonMenu, [this] { LeaveRide(); });
    Bind(completedMenu, [this] { LeaveRide(); });
    // These have no action during a ride, so they are hidden instead of bound.
    for (const auto* hidden : {&buttonReplay, &completedReplay, &completedNext}) {
        if (*hidden) (*hidden)->SetActive(false);
    }
    Bind(buttonContinue, [this] {
        SendEvent(kPausePanelEvent, "play_button");
        PlayButtonSound();
        Toggle();
    });
}

void PauseButton::Update() {
    const auto* input = engine().TryGet<platform::Input>();
    if (input && (input->backKeyDown() || input->ActionDown(platform::InputAction::Pause))) {
        PlayButtonSound();
        Toggle();
    }
}

void PauseButton::OnApplicationPause(bool inBackground) {
    // Without the paused() check, going to the background with the menu open would resume the
    // level. Coming back changes nothing, so the menu stays up.
    if (inBackground && !paused()) Toggle();
}

bool PauseButton::paused() const {
    return panelOverlay && panelOverlay->activeSelf();
}

void PauseButton::Toggle() {
    // Time and panels both follow this one value: with the overlay showing it is false, so the
    // scale becomes 1 and the panel is hidden.
    const bool pause = !paused();
    engine().time().SetTimeScale(pause ? 0 : 1);
    core::ShowGamePanel(panelOverlay.get(), panelPause.get(), pause);
}

void PauseButton::SwitchOff() {
    SetEnabled(false);
    // The clicks come from a separate component, so disabling this one, which reads the keys in
    // Update, is not enough.
    if (platform::Button* own = gameObject().GetComponent<platform::Button>()) own->SetEnabled(false);
}

void PauseButton::SendEvent(const char* parameter, const char* value) {
    engine().Get<platform::Analytics>().Send("SelectContent", parameter, value);
}

void PauseButton::PlayButtonSound() {
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayButtonSound();
}

void PauseButton::LeaveTo(const char* parameter, const char* value, bool releaseResources,
                          std::string_view scene) {
    SendEvent(parameter, value);
    engine().time().SetTimeScale(1);
    PlayButtonSound();
    if (releaseResources) engine().ReleaseUnusedResources();
    engine().LoadScene(scene);
}

// Unlike LeaveTo it sends no analytics event. The ride flag is cleared before the car select
// loads.
void PauseButton::LeaveRide() {
    engine().time().SetTimeScale(1);
    PlayButtonSound();
    EndSpinWheelRide(engine());
    engine().LoadScene("CarSelect");
}

}  // namespace levels
