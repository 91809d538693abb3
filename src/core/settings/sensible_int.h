#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class SettingsStore;
}

namespace core {

// An integer setting read as the game can use it, whatever the file holds: a whole number stored as
// text ("30") reads as that number, anything else that is no integer (absent, "soon", "3.5") as
// `fallback`, and every value as the nearest one from `lowest` to `highest`.
std::int32_t ReadSensibleInt(const platform::SettingsStore& store, std::string_view key,
                             std::int32_t fallback, std::int32_t lowest, std::int32_t highest);

}  // namespace core
