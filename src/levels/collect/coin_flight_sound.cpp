/*
 * Picks one of two chimes from the look's bigCoin flag, and stays silent while no sound manager
 * exists.
 */
#include "levels/collect/coin_flight_sound.h"

#include "core/sound/sound_manager.h"

namespace levels {

void PlayCoinFlightSound(const CoinFlightLook& look) {
    auto* sounds = core::SoundManager::instance.get();
    if (!sounds) return;
    if (look.bigCoin) {
        sounds->PlayCoin10Sound();
    } else {
        sounds->PlayCoinSound();
    }
}

}  // namespace levels
