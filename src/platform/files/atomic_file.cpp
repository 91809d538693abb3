#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/files/data_sync.h"

namespace platform {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
    const int code = errno;
    throw std::system_error(code, std::generic_category(), what + " " + path.string());
}

// Closes the descriptor however the block is left.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now so that a close error (a delayed write failure) is seen.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

}  // namespace

AtomicFileWrite::AtomicFileWrite(std::filesystem::path path)
    : path_(std::move(path)), temporary_(path_.string() + ".tmp") {}

AtomicFileWrite::~AtomicFileWrite() {
    if (staged_) ::unlink(temporary_.c_str());
}

void AtomicFileWrite::Stage(std::span<const std::uint8_t> bytes) {
    Descriptor file(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) ThrowErrno("cannot create", temporary_);
    staged_ = true;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", temporary_);
        }
        done += static_cast<std::size_t>(written);
    }
    if (::fdatasync(file.get()) != 0) ThrowErrno("cannot flush", temporary_);
    if (file.Close() != 0) ThrowErrno("cannot close", temporary_);
}

void AtomicFileWrite::Commit() {
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) ThrowErrno("cannot replace", path_);
    staged_ = false;
    // The folder is not synced: a power cut may then undo the rename and leave the previous,
    // complete file, the same outcome as a cut just before the save, at half the cost.
    // A page's data folder lives in memory until its copy to IndexedDB.
    SyncPersistentData();
}

void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    AtomicFileWrite write(path);
    write.Stage(bytes);
    write.Commit();
}

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) ThrowErrno("cannot open", path);
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot read", path);
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

}  // namespace platform
