/*
 * Gives the process one temporary folder, held by a function-local static that creates it on the
 * first call and deletes it at normal exit.
 */
#include "support/scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace bench_support {

namespace {

struct Scratch {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("hillhop-bench-" + std::to_string(::getpid()));
    Scratch() { std::filesystem::create_directories(root); }
    ~Scratch() {
        // With an error code, a failed removal is ignored; an exception leaving the destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
    static const Scratch scratch;
    return scratch.root;
}

std::filesystem::path FreshFolder(std::string_view name) {
    const auto path = ScratchFolder() / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

void KeepUserCachesInScratchFolder() {
    // The final 1 replaces a value the environment already has.
    setenv("XDG_CACHE_HOME", (ScratchFolder() / "cache").c_str(), 1);
}

}  // namespace bench_support
