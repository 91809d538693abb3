/*
 * Moves an oversized file aside by renaming it, leaving its name free for a new one.
 */
#include "platform/base/growing_file.h"

#include <system_error>

namespace platform {

void StartAfreshIfOutgrown(const std::filesystem::path& file, std::uintmax_t keepBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file gives an error here and is left alone, as is one of exactly keepBytes.
    if (error || size <= keepBytes) return;
    std::filesystem::path old = file;
    old += ".old";
    std::filesystem::rename(file, old, error);
}

}  // namespace platform
