#include "platform/base/worker_pool.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

namespace platform {

WorkerPool::WorkerPool() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    maxThreads_ = std::clamp(cores - 1, 1, kMaxWorkers);
}

WorkerPool::~WorkerPool() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    workAdded_.notify_all();
    // The threads finish the queue first; each says so as the last thing it does.
    changed_.wait(lock, [this] { return threads_ == 0; });
}

#ifdef __EMSCRIPTEN__

void WorkerPool::Queue(std::deque<std::function<void()>>&, std::function<void()> job) {
    job();
}

#else

void WorkerPool::Queue(std::deque<std::function<void()>>& queue, std::function<void()> job) {
    std::lock_guard lock(mutex_);
    queue.push_back(std::move(job));
    if (idleThreads_ > 0) {
        workAdded_.notify_one();
        return;
    }
    if (threads_ >= maxThreads_) return;
    try {
        // Detached: the destructor waits for the count to reach zero instead of joining.
        std::thread([this] { Work(); }).detach();
        ++threads_;
    } catch (const std::system_error&) {
        // No thread to be had: the job waits for the next thread, or for HelpUntil.
    }
}

#endif

void WorkerPool::Submit(std::function<void()> job) {
    Queue(queue_, std::move(job));
}

void WorkerPool::SubmitLater(std::function<void()> job) {
    Queue(later_, std::move(job));
}

bool WorkerPool::RunOne(std::deque<std::function<void()>>& queue, std::unique_lock<std::mutex>& lock) {
    if (queue.empty()) return false;
    std::function<void()> job = std::move(queue.front());
    queue.pop_front();
    ++running_;
    lock.unlock();
    job();
    lock.lock();
    --running_;
    changed_.notify_all();
    return true;
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        if (RunOne(queue_, lock) || RunOne(later_, lock)) continue;
        if (stopping_) break;
        ++idleThreads_;
        const bool woken = workAdded_.wait_for(lock, std::chrono::duration<double>(kIdleSeconds), [this] {
            return !queue_.empty() || !later_.empty() || stopping_;
        });
        --idleThreads_;
        if (!woken) break;
    }
    --threads_;
    // Under the lock, so the destructor cannot return before this thread has let go of the pool.
    changed_.notify_all();
}

void WorkerPool::HelpUntil(const std::function<bool()>& done) {
    std::unique_lock lock(mutex_);
    while (!done()) {
        if (RunOne(queue_, lock)) continue;
        // Nothing queued or running could change the answer.
        if (running_ == 0) return;
        changed_.wait(lock);
    }
}

void WorkerPool::Notify() {
    std::lock_guard lock(mutex_);
    changed_.notify_all();
}

}  // namespace platform
