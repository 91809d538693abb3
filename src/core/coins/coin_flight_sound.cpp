/*
 * Chooses between two sound manager calls by the look's bigCoin flag, and stays silent when there
 * is no manager.
 */
#include "core/coins/coin_flight_sound.h"

#include "core/sound/sound_manager.h"

namespace core {

void PlayCoinFlightSound(const CoinFlightLook& look) {
    auto* sounds = SoundManager::instance.get();
    if (!sounds) return;
    if (look.bigCoin) {
        sounds->PlayCoin10Sound();
    } else {
        sounds->PlayCoinSound();
    }
}

}  // namespace core
