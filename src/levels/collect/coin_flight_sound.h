#pragma once

#include "levels/collect/coin_flight.h"

namespace levels {

// The chime of a coin setting off on its flight: the ten-coin's own, any other the coin's.
void PlayCoinFlightSound(const CoinFlightLook& look);

}  // namespace levels
