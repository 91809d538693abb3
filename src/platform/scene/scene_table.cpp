/*
 * Keeps scenes in a list that only grows, so the index a scene gets on adding never changes.
 */
#include "platform/scene/scene_table.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

void SceneTable::Add(std::string name, SceneBuilder builder) {
    // Names must be unique because IndexOf returns the first match, which would hide a later one.
    if (IndexOf(name) >= 0) throw std::logic_error("scene added twice: " + name);
    entries_.push_back({std::move(name), std::move(builder)});
}

int SceneTable::IndexOf(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

}  // namespace platform
