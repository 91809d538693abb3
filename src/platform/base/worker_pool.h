#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

// Runs jobs on worker threads, one fewer than the machine has cores (at least one, at most
// kMaxWorkers). Threads start when work arrives and end after kIdleSeconds without any, so a game
// resting on a still screen keeps none. A browser page of this build has no threads: there every job
// runs at once, on the thread that submits it.
//
// Jobs must not touch the engine: they get what they need by value and hand their results back
// through something of their own that the main thread reads.
class WorkerPool {
  public:
    static constexpr int kMaxWorkers = 8;
#ifdef __EMSCRIPTEN__
    static constexpr bool kHasThreads = false;
#else
    static constexpr bool kHasThreads = true;
#endif
    static constexpr double kIdleSeconds = 2;

    WorkerPool();
    // Waits for every job submitted to finish.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Submit(std::function<void()> job);
    // A job nobody waits for (writing a file, say): run once no job of Submit's is queued, and never
    // by HelpUntil.
    void SubmitLater(std::function<void()> job);
    // Helps with the queued jobs of Submit on the calling thread until `done` answers true (checked
    // whenever a job ends; the caller's jobs must call Notify when they change what it answers), or
    // until no job queued or running could change the answer.
    void HelpUntil(const std::function<bool()>& done);
    // Wakes HelpUntil to ask `done` again.
    void Notify();

  private:
    void Work();
    void Queue(std::deque<std::function<void()>>& queue, std::function<void()> job);
    // Runs the first job of `queue` with the lock let go meanwhile; false when it is empty.
    bool RunOne(std::deque<std::function<void()>>& queue, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable workAdded_;
    std::condition_variable changed_;  // a job ended, a thread ended, or Notify
    std::deque<std::function<void()>> queue_;
    std::deque<std::function<void()>> later_;
    int maxThreads_ = 1;
    int threads_ = 0;
    int idleThreads_ = 0;
    int running_ = 0;
    bool stopping_ = false;
};

}  // namespace platform
