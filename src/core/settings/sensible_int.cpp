/*
 * Probes the store twice to tell a real integer from anything else, tries the text form next, and
 * clamps last, so even the fallback ends up within the limits.
 */
#include "core/settings/sensible_int.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "platform/store/settings_store.h"

namespace core {

std::int32_t ReadSensibleInt(const platform::SettingsStore& store, std::string_view key,
                             std::int32_t fallback, std::int32_t lowest, std::int32_t highest) {
    constexpr auto kLow = std::numeric_limits<std::int32_t>::min();
    constexpr auto kHigh = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = store.GetInt(key, kLow);
    // A stored integer reads as itself under both defaults; anything else reads as each default.
    if (value == kLow && store.GetInt(key, kHigh) == kHigh) {
        const std::string text = store.GetString(key);
        const char* end = text.data() + text.size();
        // The 64-bit target lets "3000000000" parse and then clamp to `highest`. "3.5" leaves 3 in
        // `value` but stops at the dot, so the end check replaces it with the fallback.
        const auto parsed = std::from_chars(text.data(), end, value);
        if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end) value = fallback;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, lowest, highest));
}

}  // namespace core
