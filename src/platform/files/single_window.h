#pragma once

#include <filesystem>
#include <string>

namespace platform {

// One window of the game per data folder. Two would each hold their own copy of the progress and
// overwrite each other's saves, and a parent who starts the game again while its window is hidden
// expects that window back, not a second one. The first start holds a lock on "hillhop.lock" in the
// data folder for as long as it runs (the system lets go of it however the process ends); a later
// start finds it held, asks the running one to come forward (a "hillhop.forward" file beside it),
// and ends.
class SingleWindow {
  public:
    explicit SingleWindow(const std::filesystem::path& dataFolder);
    ~SingleWindow();
    SingleWindow(const SingleWindow&) = delete;
    SingleWindow& operator=(const SingleWindow&) = delete;

    // This start holds the lock and runs the game. True, too, where no lock can be had at all (a
    // data folder that refuses files): a game that will not start helps nobody.
    bool held() const { return held_; }
    // From a start that does not hold the lock: asks the running one to show its window.
    void AskRunningWindowForward();
    // In the start that holds it: whether a later start asked since the last call. One stat of a
    // file, allocating nothing.
    bool ForwardAsked();

  private:
    int lockFile_ = -1;
    bool held_ = true;
    std::string forwardFile_;
};

}  // namespace platform
