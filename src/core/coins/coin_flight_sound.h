#pragma once

#include "core/coins/coin_flight.h"

namespace core {

// The chime of a coin setting off on its flight: the ten-coin's own, any other the coin's.
void PlayCoinFlightSound(const CoinFlightLook& look);

}  // namespace core
