/*
 * Linear search turns a layer name into its table position, and a bounds-checked lookup turns it
 * back.
 */
#include "platform/render/sorting_layers.h"

namespace platform {

int SortingLayerIndex(std::string_view name) {
    for (std::size_t i = 0; i < kSortingLayerNames.size(); ++i) {
        if (kSortingLayerNames[i] == name) return static_cast<int>(i);
    }
    // Ends after one more call because the table holds "Default" (index 2); without that entry it
    // would recurse endlessly.
    return SortingLayerIndex("Default");
}

std::string_view SortingLayerName(int index) {
    if (index < 0 || index >= static_cast<int>(kSortingLayerNames.size())) return "Default";
    return kSortingLayerNames[static_cast<std::size_t>(index)];
}

}  // namespace platform
