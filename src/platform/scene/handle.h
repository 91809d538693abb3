#pragma once

#include <memory>

namespace platform {

// Base of everything a weak handle can point at: scene objects and components. The liveness token
// dies with the object, so handles taken earlier read as empty afterwards.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() = default;

private:
    template <typename T>
    friend class Handle;
    std::shared_ptr<char> liveness_ = std::make_shared<char>(0);
};

// A weak reference to a scene object or component: reads as empty once its target is destroyed.
// Keep these, never raw pointers, across frames.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    Handle(T& target) { Reset(&target); }
    template <typename U>
    Handle(const Handle<U>& other) {
        Reset(other.get());
    }

    T* get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    void Reset(T* target = nullptr) {
        target_ = target;
        if (target) {
            alive_ = static_cast<const Tracked*>(target)->liveness_;
        } else {
            alive_.reset();
        }
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> alive_;
};

}  // namespace platform
