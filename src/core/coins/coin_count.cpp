/*
 * Adds to the stored count, starting from defaults::CoinCount when none is stored, and writes the
 * sum back before returning it.
 */
#include "core/coins/coin_count.h"

#include "core/settings/keys.h"
#include "platform/store/settings_store.h"

namespace core {

std::int32_t AddToCoinCount(platform::SettingsStore& settings, std::int32_t coins) {
    const std::int32_t count = settings.GetInt(keys::CoinCount, defaults::CoinCount) + coins;
    settings.SetInt(keys::CoinCount, count);
    return count;
}

}  // namespace core
