// The end of a race for the player: the place's own sound (a big cheer for a win, a warm "well done"
// for the others) and fireworks for a win, then the podium panel with the place's cup and medal, the
// reward and its coins flying into the counter.
#include <algorithm>
#include <string>

#include "core/coins/tagged_coin_flight.h"
#include "core/effects/fireworks.h"
#include "core/playtime/play_time.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_race.h"
#include "minigames/race/frame/race_gameplay_controller.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace minigames::race {

namespace {

// A winner watches the fireworks first; the others wait this long for the panel (seconds).
constexpr float kPanelDelay = 3;
constexpr float kPlaceDelay = 0.5f, kCoinsDelay = 1;
constexpr int kCoinIconChild = 1, kCoinTotalChild = 0;

void PlayFireworkBang() {
    if (auto* sounds = core::SoundManagerRace::instance.get()) sounds->PlayFireworkSound();
}

}  // namespace

platform::Routine RaceGameplayController::FirstPlace() {
    co_await PlayFireworks();
    StartRoutine(ShowEndDialog());
}

platform::Routine RaceGameplayController::PlayFireworks() {
    co_await core::PlayFireworkShow(finishParticles, PlayFireworkBang);
}

platform::Routine RaceGameplayController::ShowEndDialog() {
    ShowButtons(false);
    if (playerPlace != 1) co_await platform::Seconds(kPanelDelay);
    ShowEndPanel();
    co_await platform::Seconds(kPlaceDelay);

    const int place = std::clamp(playerPlace, 1, 3);
    if (place - 1 < static_cast<int>(placesEndPanel.size())) Show(placesEndPanel[place - 1], true);
    co_await platform::Seconds(kCoinsDelay);

    Show(uiCoins, true);
    if (coinsText) coinsText->gameObject().SetActive(true);
    if (coinsText) coinsText->text = " X " + std::to_string(coinsWon);

    for (int flight = 0; flight < kCoinFlights[place - 1]; ++flight) {
        if (auto* sounds = core::SoundManager::instance.get()) sounds->PlayCoinSound();
        if (uiCoins && uiCoins->transform().childCount() > kCoinIconChild)
            BoneCollected(uiCoins->transform().GetChild(kCoinIconChild)->position());
        co_await platform::Seconds(kFlightGapSeconds);
    }
    if (uiCoins && uiCoins->transform().childCount() > kCoinTotalChild) {
        if (auto* count =
                uiCoins->transform().GetChild(kCoinTotalChild)->gameObject().GetComponent<platform::Text>())
            count->text = std::to_string(reward_.Land(engine().Get<platform::SettingsStore>(), coinsWon));
    }
    ShowButtons(true);
    // The reward has landed: a natural break, where a day's play that has reached its limit ends.
    core::ShowRestScreenIfTimeIsUp(engine());
}

void RaceGameplayController::BankReward() {
    coinsWon = kRewards[std::clamp(playerPlace, 1, 3) - 1];
    reward_.Bank(engine().Get<platform::SettingsStore>(), coinsWon);
}

void RaceGameplayController::ShowEndPanel() {
    Show(endPanel, true);
    const int car = SelectedCar();
    // SelectedCar never gives less than 1, so only the upper end needs checking.
    if (car - 1 < static_cast<int>(carsEndPanel.size()))
        Show(carsEndPanel[static_cast<std::size_t>(car - 1)], true);
    // Hidden until ShowEndDialog is about to fill in the reward.
    if (coinsText) coinsText->gameObject().SetActive(false);
}

void RaceGameplayController::ShowButtons(bool shown) {
    for (const auto* button : {&menuButton, &replayButton}) {
        if (*button) (*button)->gameObject().SetActive(shown);
    }
}

void RaceGameplayController::BoneCollected(platform::Vector3 pos) {
    // Either pointer is null when its handle is empty.
    core::FlyRewardCoin(engine(), kCoinTemplate, mainCanvas ? &mainCanvas->transform() : nullptr,
                        coinStartPosition.get(), pos);
}

}  // namespace minigames::race
