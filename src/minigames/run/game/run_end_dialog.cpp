// The end of a run: the finish, the fireworks for the best time, the completed panel with its stars,
// the reward and the coins flying into the counter.
#include <string>

#include "core/coins/tagged_coin_flight.h"
#include "core/effects/fireworks.h"
#include "core/playtime/play_time.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_race.h"
#include "minigames/pause/minigame_pause.h"
#include "minigames/race/camera/race_camera_controller.h"
#include "minigames/run/game/run_gameplay_controller.h"
#include "minigames/run/game/run_steps.h"
#include "platform/motion/animator.h"
#include "platform/motion/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace minigames::run {

namespace {

// An absent button is passed over, so the dialog still runs in a scene that lacks one.
void ShowButton(const platform::Handle<platform::Button>& button, bool shown) {
    if (platform::Button* target = button.get()) target->gameObject().SetActive(shown);
}

void ShowTextObject(const platform::Handle<platform::Text>& text, bool shown) {
    if (platform::Text* target = text.get()) target->gameObject().SetActive(shown);
}

// Gives null for an absent object or one with too few children. Only the upper bound is tested, so
// index must not be negative.
platform::SceneObject* ChildOf(const platform::Handle<platform::SceneObject>& object, int index) {
    platform::SceneObject* parent = object.get();
    if (!parent || parent->transform().childCount() <= index) return nullptr;
    return &parent->transform().GetChild(index)->gameObject();
}

void PlayFireworkBang() {
    if (auto* sounds = core::SoundManagerRace::instance.get()) sounds->PlayFireworkSound();
}

// Stopped and played again from the start, with the systems under it.
void Restart(platform::ParticleSystem* particles) {
    if (!particles) return;
    particles->Stop();
    particles->Play();
}

}  // namespace

void RunGameplayController::FinishLineCrossed() {
    if (gameFinished) return;
    if (cameraController) cameraController->following = false;
    SwitchOffMinigamePause(engine());
    gameFinished = true;
    gameStarted = false;
    ShowClock();  // the clock's last word is the time the panel shows
    // Kept from this frame on: the panel, its stars and the coin flights only show what is banked.
    rating = RateRunTime(timer);
    reward_.Bank(engine().Get<platform::SettingsStore>(), rating.coins);
    if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayClappingSound();
    StartRoutine(ShowEndDialog());
}

platform::Routine RunGameplayController::ShowEndDialog() {
    if (platform::ParticleSystem* sparkle = uiParticles.get()) sparkle->Stop();
    ShowButton(menuButton, false);
    ShowButton(replayButton, false);
    if (timer < kThreeStarSeconds) co_await PlayFireworks();
    co_await platform::Seconds(kPanelPause);

    ShowCompletedPanel();
    co_await platform::Seconds(kPanelPause);

    ShowIfPresent(uiCoins, true);
    if (platform::Text* caption = coinsText.get()) caption->text = rating.caption;

    for (int star = 0; star < rating.stars; ++star) {
        const auto index = static_cast<std::size_t>(star);
        if (platform::SceneObject* shown =
                index < starsEndPanel.size() ? starsEndPanel[index].get() : nullptr) {
            if (auto* animator = shown->GetComponent<platform::Animator>()) animator->SetTrigger("Animate");
            if (platform::ParticleSystem* sparkle = uiParticles.get()) {
                sparkle->transform().SetPosition(shown->transform().position());
                Restart(sparkle);
            }
        }
        if (auto* sounds = core::SoundManagerRace::instance.get()) sounds->PlayStarSound(star);
        co_await platform::Seconds(kStarPause);
    }

    ShowTextObject(coinsText, true);
    for (int flight = 0; flight < rating.coinFlights; ++flight) {
        if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayCoinSound();
        if (platform::SceneObject* icon = ChildOf(uiCoins, 1)) BoneCollected(icon->transform().position());
        co_await platform::Seconds(kCoinGap);
    }
    if (platform::SceneObject* count = ChildOf(uiCoins, 0)) {
        if (auto* text = count->GetComponent<platform::Text>())
            text->text = std::to_string(reward_.Land(engine().Get<platform::SettingsStore>(), rating.coins));
    }
    ShowButton(menuButton, true);
    ShowButton(replayButton, true);
    // The reward has landed: a natural break, where a day's play that has reached its limit ends.
    core::ShowRestScreenIfTimeIsUp(engine());
}

// The one moment the completed panel appears: whatever must happen when a run's end panel shows
// belongs here.
void RunGameplayController::ShowCompletedPanel() {
    ShowIfPresent(endPanel, true);
    // SelectedCarNumber returns at least 1, so the subtraction cannot wrap round in the unsigned
    // type. The size check is still needed, as that number is checked against the car templates
    // and not against this list.
    const auto car = static_cast<std::size_t>(SelectedCarNumber() - 1);
    if (car < carsEndPanel.size()) ShowIfPresent(carsEndPanel[car], true);
    // The caption stays hidden until the stars have played; ShowEndDialog fills it in and then
    // shows it.
    ShowTextObject(coinsText, false);
    // Both parts are the strings ShowClock last wrote: a run of 75.4 s reads "1 : 15".
    if (platform::Text* time = timerTextEndPanel.get()) time->text = minutes + " : " + seconds;
}

platform::Routine RunGameplayController::PlayFireworks() {
    co_await core::PlayFireworkShow(finishParticles, PlayFireworkBang);
}

void RunGameplayController::BoneCollected(platform::Vector3 pos) {
    platform::SceneObject* canvas = mainCanvas.get();
    core::FlyRewardCoin(engine(), kCoinTemplate, canvas ? &canvas->transform() : nullptr,
                        coinStartPosition.get(), pos);
}

}  // namespace minigames::run
