/*
 * Claims a data folder through an flock lock and passes requests between starts through a marker
 * file. An open lockFile_ means this start owns the lock; without one, held_ tells whether it runs
 * unlocked (true) or another start owns the lock (false).
 */
#include "platform/files/single_window.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "platform/base/log.h"

namespace platform {

SingleWindow::SingleWindow(const std::filesystem::path& dataFolder)
    : forwardFile_((dataFolder / "hillhop.forward").string()) {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    const std::string lockPath = (dataFolder / "hillhop.lock").string();
    lockFile_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFile_ < 0) {
        log::Writef("{}: cannot be opened ({}); a second window of the game is not kept out", lockPath,
                    std::generic_category().message(errno));
        return;
    }
    if (::flock(lockFile_, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(forwardFile_.c_str());  // a request left from an earlier run is not this run's
        return;
    }
    // EWOULDBLOCK means the lock is taken elsewhere; any other error means locking itself failed,
    // and the game runs anyway.
    held_ = errno != EWOULDBLOCK;
    if (held_) {
        log::Writef("{}: cannot be locked ({}); a second window of the game is not kept out", lockPath,
                    std::generic_category().message(errno));
    }
    ::close(lockFile_);
    lockFile_ = -1;
}

SingleWindow::~SingleWindow() {
    if (lockFile_ >= 0) ::close(lockFile_);
}

void SingleWindow::AskRunningWindowForward() {
    const int request = ::open(forwardFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (request >= 0) ::close(request);
}

bool SingleWindow::ForwardAsked() {
    // A start without the lock leaves the file alone, so it cannot swallow a request meant for the
    // owner.
    if (lockFile_ < 0 || ::access(forwardFile_.c_str(), F_OK) != 0) return false;
    ::unlink(forwardFile_.c_str());
    return true;
}

}  // namespace platform
