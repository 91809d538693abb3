/*
 * Runs coroutines cooperatively, keeping each one as an entry with its own id. Start runs a
 * routine at once up to its first suspension; the awaiters write what it waits for into its
 * promise, and ResumeAll reads that to decide which routines continue. A finished routine loses
 * its coroutine first and its entry later, in Compact, so loops over the entries are not
 * disturbed. The frame number must advance between ResumeAll passes, because a routine suspended
 * in the current frame is not resumed in it.
 */
#include "platform/scene/routine.h"

#include <algorithm>
#include <limits>

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Returning false continues the caller without suspending, so awaiting a routine that has already
// ended, or an empty handle, costs no frame.
bool RoutineAwaiter::await_suspend(Routine::CoroutineHandle h) const {
    if (!h.promise().scheduler->IsRunning(target)) return false;
    h.promise().wait = Routine::Wait::Routine;
    h.promise().waitFor = target.id;
    return true;
}

bool ChildRoutineAwaiter::await_suspend(Routine::CoroutineHandle h) {
    auto& promise = h.promise();
    // The child runs to its first suspension inside this call; if it ends there, the parent goes
    // on in the same frame.
    started = promise.scheduler->Start(std::move(child), promise.owner);
    if (!promise.scheduler->IsRunning(started)) return false;
    promise.wait = Routine::Wait::Routine;
    promise.waitFor = started.id;
    return true;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    Routine::CoroutineHandle handle = routine.Release();
    if (!handle) return {};
    handle.promise().scheduler = this;
    handle.promise().owner = owner;
    const std::uint64_t id = nextId_++;
    entries_.push_back(Entry{id, handle, owner, currentFrame_, false});
    Resume(entries_.back());
    return RoutineHandle{id};
}

void RoutineScheduler::Resume(Entry& entry) {
    // Id and handle are copied because the reference may dangle once the coroutine runs; the outer
    // id is restored afterwards since a routine can start another.
    const std::uint64_t id = entry.id;
    Routine::CoroutineHandle handle = entry.handle;
    handle.promise().wait = Routine::Wait::None;
    const std::uint64_t outer = runningId_;
    runningId_ = id;
    handle.resume();
    runningId_ = outer;
    // The resumed code may have started routines, which can move entries in memory.
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    // Read before Finish, which destroys the promise holding it.
    std::exception_ptr error = handle.promise().error;
    if (it == entries_.end()) return;
    it->suspendedFrame = currentFrame_;
    if (handle.done() || it->finished) {
        it->finished = false;
        Finish(*it);
    }
    if (error) std::rethrow_exception(error);
}

void RoutineScheduler::Finish(Entry& entry) {
    if (!entry.handle) return;
    if (entry.id == runningId_) {
        entry.finished = true;  // destroyed once it suspends: a running frame cannot be destroyed
        return;
    }
    entry.handle.destroy();
    entry.handle = {};
    entry.finished = true;
    finishedSinceCompact_ = true;
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    for (auto& entry : entries_) {
        if (entry.id == routine.id && entry.handle) {
            Finish(entry);
            return;
        }
    }
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    for (auto& entry : entries_) {
        if (entry.owner == owner && entry.handle) Finish(entry);
    }
}

// A routine that stopped itself still counts as running while it is the one executing; an id no
// longer in the list reads as ended.
bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    if (!routine) return false;
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.id == routine.id && e.handle && !(e.finished && e.id != runningId_);
    });
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.finished; }));
}

double RoutineScheduler::SecondsUntilDue(float timeScale) const {
    double due = std::numeric_limits<double>::infinity();
    for (const Entry& entry : entries_) {
        if (!entry.handle || entry.finished) continue;
        const auto& promise = entry.handle.promise();
        switch (promise.wait) {
            case Routine::Wait::Seconds:
                // Converts scaled to real time: 3 seconds left at scale 0.5 are due in 6.
                if (timeScale > 0) due = std::min(due, std::max(0.0, promise.secondsLeft) / timeScale);
                break;
            case Routine::Wait::Routine:
                // The routine waited for is an entry of its own; once it has ended, this one is due.
                if (!IsRunning(RoutineHandle{promise.waitFor})) return 0;
                break;
            case Routine::Wait::Frame:
            case Routine::Wait::Until:
            case Routine::Wait::None:
                return 0;
        }
    }
    return due;
}

bool RoutineScheduler::ReadyToResume(Entry& entry, double deltaTime) const {
    auto& promise = entry.handle.promise();
    if (entry.suspendedFrame == currentFrame_) return false;
    switch (promise.wait) {
        case Routine::Wait::Seconds:
            // Counting down happens in this check, so it must run once per frame for each entry. A
            // 0.5 wait with steps of 0.2 ends on the third, and the overshoot is dropped.
            promise.secondsLeft -= deltaTime;
            return promise.secondsLeft <= 1e-6;
        case Routine::Wait::Frame:
            return true;
        case Routine::Wait::Until:
            return promise.until();
        case Routine::Wait::Routine:
            // A child sits after its parent in the list, so a parent usually resumes one frame
            // after the child ends.
            return !IsRunning(RoutineHandle{promise.waitFor});
        case Routine::Wait::None:
            return true;
    }
    return true;
}

void RoutineScheduler::ResumeAll(double deltaTime) {
    // Routines started during the pass lie beyond this count and wait for the next one; the size
    // check covers a list cleared meanwhile.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (!entries_[i].handle || entries_[i].finished) continue;
        if (ReadyToResume(entries_[i], deltaTime)) Resume(entries_[i]);
    }
    if (finishedSinceCompact_) Compact();
}

void RoutineScheduler::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle; }),
                   entries_.end());
    finishedSinceCompact_ = false;
}

// Ids keep counting afterwards, so handles from before never match a later routine.
void RoutineScheduler::Clear() {
    for (auto& entry : entries_) {
        if (entry.handle) entry.handle.destroy();
    }
    entries_.clear();
}

}  // namespace platform
