#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

class RoutineScheduler;
class Component;

// Identifies a started routine; stays valid (reading "not running") after the routine ends.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A routine is a C++20 coroutine returning Routine. Inside it:
//   co_await Seconds(s);      scaled time: halted while the time scale is 0
//   co_await NextFrame();     resumes in the next frame's routine stage
//   co_await Until(pred);     resumes in the first routine stage where pred() is true
//   co_await handle;          waits for a started routine to end
//   co_await OtherRoutine();  starts it (same owner) and waits for it to end
class Routine {
public:
    enum class Wait { None, Seconds, Frame, Until, Routine };

    struct promise_type {
        Wait wait = Wait::None;
        double secondsLeft = 0;
        std::function<bool()> until;
        std::uint64_t waitFor = 0;
        RoutineScheduler* scheduler = nullptr;
        Component* owner = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Hands the coroutine to the scheduler, which destroys it when it ends.
    CoroutineHandle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(CoroutineHandle handle) : handle_(handle) {}
    CoroutineHandle handle_;
};

struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle h) const noexcept {
        h.promise().wait = Routine::Wait::Seconds;
        h.promise().secondsLeft = seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle h) const noexcept { h.promise().wait = Routine::Wait::Frame; }
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::CoroutineHandle h) {
        h.promise().wait = Routine::Wait::Until;
        h.promise().until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

struct RoutineAwaiter {
    RoutineHandle target;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::CoroutineHandle h) const;
    void await_resume() const noexcept {}
};
inline RoutineAwaiter operator co_await(RoutineHandle handle) { return {handle}; }

struct ChildRoutineAwaiter {
    Routine child;
    RoutineHandle started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::CoroutineHandle h);
    void await_resume() const noexcept {}
};
inline ChildRoutineAwaiter operator co_await(Routine&& child) { return {std::move(child), {}}; }

// Runs the routines of one engine. Routines resume once per frame, after Update.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { Clear(); }

    // The frame count that routines started or resumed from now on belong to.
    void SetFrame(long frame) { currentFrame_ = frame; }
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle routine);
    void StopOwnedBy(const Component* owner);
    bool IsRunning(RoutineHandle routine) const;
    std::size_t runningCount() const;
    // Real seconds until a routine next resumes at a time scale of `timeScale`: 0 when one waits for
    // the next frame or a condition (or has not begun), infinity when none waits on time.
    double SecondsUntilDue(float timeScale) const;
    void ResumeAll(double deltaTime);
    void Clear();

private:
    struct Entry {
        std::uint64_t id;
        Routine::CoroutineHandle handle;
        Component* owner;
        long suspendedFrame;
        bool finished;
    };
    void Resume(Entry& entry);
    bool ReadyToResume(Entry& entry, double deltaTime) const;
    void Finish(Entry& entry);
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t runningId_ = 0;
    bool finishedSinceCompact_ = false;
    long currentFrame_ = -1;  // no frame has run yet
};

}  // namespace platform
