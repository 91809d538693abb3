#pragma once

#include <cstdint>

namespace platform {
class SettingsStore;
}  // namespace platform

namespace core {

// Banks `coins` more under "CoinCount" at once, so that they stay banked whatever happens next, and
// returns the new count.
std::int32_t AddToCoinCount(platform::SettingsStore& settings, std::int32_t coins);

}  // namespace core
