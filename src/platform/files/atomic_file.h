#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace platform {

// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the old
// content or the new, never a torn mix: the bytes go to a temporary file beside it, are flushed
// to the disk, and the temporary file is renamed over the target. A power cut right after the
// rename may still bring back the previous content. Throws std::system_error on any
// failure (the target is then untouched).
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The two halves of WriteFileAtomically, for callers (and tests) that need the moment between
// them: Stage() writes and syncs the temporary file, Commit() renames it over the target. A
// staged write that is never committed is removed when the object goes away.
class AtomicFileWrite {
  public:
    explicit AtomicFileWrite(std::filesystem::path path);
    ~AtomicFileWrite();
    AtomicFileWrite(const AtomicFileWrite&) = delete;
    AtomicFileWrite& operator=(const AtomicFileWrite&) = delete;

    void Stage(std::span<const std::uint8_t> bytes);
    void Commit();
    const std::filesystem::path& TemporaryPath() const { return temporary_; }

  private:
    std::filesystem::path path_;
    std::filesystem::path temporary_;
    bool staged_ = false;
};

// The whole content of a file. Throws std::system_error when it cannot be opened or read.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

}  // namespace platform
