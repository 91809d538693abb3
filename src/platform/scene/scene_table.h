#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

// Builds a scene's objects into the engine.
using SceneBuilder = std::function<void(Engine&)>;

// Every loadable scene in build order: a scene's build index is its place in this table.
class SceneTable {
public:
    // Adding a name twice is a programming error.
    void Add(std::string name, SceneBuilder builder);
    int IndexOf(std::string_view name) const;  // -1 when absent
    const std::string& NameAt(int index) const { return entries_.at(index).name; }
    const SceneBuilder& BuilderAt(int index) const { return entries_.at(index).builder; }
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform
