/*
 * Ties the stored keep-open choice to the application's hold on its window controls, and sends
 * close and fullscreen requests through the parental gate. The guard applies the choice when it is
 * built and then looks for requests after each late update; the switch changes the choice while
 * the game runs.
 */
#include "menus/parents/keep_game_open.h"

#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "menus/parents/parental_gate.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/selectable.h"

namespace menus {

bool KeepGameOpen(const platform::Engine& engine) {
    return platform::Application::WindowControlsCanBeHeld() &&
           engine.Get<platform::SettingsStore>().GetInt(core::keys::KeepGameOpen,
                                                        core::defaults::KeepGameOpen) == 1;
}

// Stores the choice and applies it at once, so no restart is needed.
void SetKeepGameOpen(platform::Engine& engine, bool on) {
    engine.Get<platform::SettingsStore>().SetInt(core::keys::KeepGameOpen, on ? 1 : 0);
    engine.app().HoldWindowControls(on);
}

KeepGameOpenGuard::KeepGameOpenGuard(platform::Engine& engine) {
    engine.app().HoldWindowControls(KeepGameOpen(engine));
}

void KeepGameOpenGuard::AfterLateUpdate(platform::Engine& engine, float) {
    platform::Application& app = engine.app();
    if (!app.closeAsked() && !app.fullscreenAsked()) return;
    ParentalGate* gate = engine.FindObjectOfType<ParentalGate>();
    if (!gate) {
        // Without a gate a fullscreen request is dropped, while a close request stays pending
        // across the scene change.
        app.TakeFullscreenAsked();
        // The request waits for the main menu's gate.
        if (app.closeAsked()) engine.LoadScene("MainMenu");
        return;
    }
    // Both requests are taken, so neither asks again next frame. If both came together, closing
    // wins.
    const bool close = app.TakeCloseAsked();
    app.TakeFullscreenAsked();
    core::PlayButtonSound();
    gate->GenerateEquationCall(close ? ParentalGate::kQuitTarget : ParentalGate::kFullscreenTarget);
}

void KeepGameOpenSwitch::Awake() {
    platform::Toggle* shown = toggle.get();
    if (!shown) return;
    // Set without notifying, so that showing the stored choice does not count as a change by the
    // player.
    shown->SetIsOnWithoutNotify(KeepGameOpen(engine()));
    platform::Engine& game = engine();
    shown->onValueChanged.AddListener([&game](bool on) {
        SetKeepGameOpen(game, on);
        core::PlayButtonSound();
    });
}

}  // namespace menus
