#include "menus/rest/rest_screen_manager.h"

#include "core/playtime/play_time.h"
#include "core/sound/sound_manager.h"
#include "menus/parents/parental_gate.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace menus {

void RestScreenManager::Awake() {
    if (auto* sound = core::SoundManager::instance.get()) sound->StopBackgroundMusic();
}

void RestScreenManager::Update() {
    // The back key closes the gate and does nothing else: leaving the rest screen takes the answer.
    const auto* input = engine().TryGet<platform::Input>();
    if (!input || !input->backKeyDown()) return;
    if (ParentalGate* gate = parentalGate.get()) gate->Close();
}

void RestScreenManager::PlayOn() {
    core::StartTodaysPlayTimeAgain(engine());
    core::PlayButtonSound();
    engine().LoadScene("MainMenu");
}

}  // namespace menus
