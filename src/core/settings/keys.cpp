#include "core/settings/keys.h"

namespace core::keys {
namespace {

// Two table entries spelled alike would silently share one stored value.
constexpr bool AllDistinct() {
    for (std::size_t i = 0; i < kAllKeys.size(); ++i) {
        for (std::size_t j = i + 1; j < kAllKeys.size(); ++j) {
            if (kAllKeys[i] == kAllKeys[j]) return false;
        }
    }
    return true;
}
static_assert(AllDistinct());

}  // namespace
}  // namespace core::keys
