/*
 * Stops the background music and offers more play time for today. ShowChoices opens the panel with
 * the minutes played so far, and PlayOn grants the minutes picked and loads the main menu.
 */
#include "menus/rest/rest_screen_manager.h"

#include "core/playtime/play_time.h"
#include "core/sound/sound_manager.h"
#include "menus/parents/parental_gate.h"
#include "menus/parents/play_time_controls.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/ui/text.h"

namespace menus {

void RestScreenManager::Awake() {
    if (auto* sound = core::SoundManager::instance.get()) sound->StopBackgroundMusic();
}

void RestScreenManager::Update() {
    // The back key steps back through what a grown-up opened and does nothing else: leaving the
    // rest screen takes the answer and a choice.
    const auto* input = engine().TryGet<platform::Input>();
    if (!input || !input->backKeyDown()) return;
    // The choices come before the gate, so one press undoes one step.
    if (auto* panel = choices.get(); panel && panel->activeSelf()) {
        HideChoices();
    } else if (ParentalGate* gate = parentalGate.get()) {
        // Close returns at once when the gate is not open, so the key then does nothing and makes
        // no sound.
        gate->Close();
    }
}

void RestScreenManager::ShowChoices() {
    core::PlayButtonSound();
    if (auto* text = playedToday.get()) text->text = PlayedTodayText(core::TodaysPlaySeconds(engine()) / 60);
    if (auto* panel = choices.get()) panel->SetActive(true);
}

void RestScreenManager::HideChoices() {
    core::PlayButtonSound();
    if (auto* panel = choices.get()) panel->SetActive(false);
}

void RestScreenManager::PlayOn(int minutes) {
    // Granted before the scene is loaded, so the main menu starts with the extra minutes already
    // in place.
    core::GrantMorePlayToday(engine(), minutes);
    core::PlayButtonSound();
    engine().LoadScene("MainMenu");
}

}  // namespace menus
