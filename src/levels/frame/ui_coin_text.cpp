/*
 * Writes the stored coin count into the text component on its own object; the number shown stays
 * as it is until UpdateCoinCount runs again.
 */
#include "levels/frame/ui_coin_text.h"

#include <string>

#include "core/settings/keys.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/text.h"

namespace levels {

void UICoinText::UpdateCoinCount() {
    auto* text = gameObject().GetComponent<platform::Text>();
    if (!text) return;
    const auto coins = engine().Get<platform::SettingsStore>().GetInt(core::keys::CoinCount, core::defaults::CoinCount);
    text->text = std::to_string(coins);
}

}  // namespace levels
