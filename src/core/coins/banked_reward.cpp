/*
 * Lets the stored coin count run ahead of the displayed one by the coins still flying, a debt that
 * landings pay down.
 */
#include "core/coins/banked_reward.h"

#include <algorithm>

#include "core/coins/coin_count.h"
#include "core/settings/keys.h"
#include "platform/store/settings_store.h"

namespace core {

void BankedReward::Bank(platform::SettingsStore& settings, std::int32_t coins) {
    AddToCoinCount(settings, coins);
    onTheWay_ += coins;
}

std::int32_t BankedReward::Land(const platform::SettingsStore& settings, std::int32_t coins) {
    // Stops at zero, so landing too many coins cannot lift the counter above the stored count.
    onTheWay_ = std::max(0, onTheWay_ - coins);
    return Shown(settings);
}

std::int32_t BankedReward::Shown(const platform::SettingsStore& settings) const {
    return settings.GetInt(keys::CoinCount, defaults::CoinCount) - onTheWay_;
}

}  // namespace core
