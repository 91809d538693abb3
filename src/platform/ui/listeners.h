#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Callbacks of a widget event. AddListener returns an id for RemoveListener. A listener may add or remove
// listeners (itself included) while the event runs; those added then first hear the next event.
template <typename... Args>
class Listeners {
  public:
    using Callback = std::function<void(Args...)>;

    int AddListener(Callback callback) {
        entries_.push_back({nextId_, std::move(callback)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (auto& entry : entries_) {
            if (entry.id == id) entry.callback = nullptr;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& entry : entries_) entry.callback = nullptr;
        Compact();
    }
    bool empty() const { return entries_.empty(); }

    void Invoke(Args... args) {
        ++invoking_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].callback) entries_[i].callback(args...);
        }
        --invoking_;
        Compact();
    }

  private:
    struct Entry {
        int id;
        Callback callback;
    };
    void Compact() {
        if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.callback; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace platform
