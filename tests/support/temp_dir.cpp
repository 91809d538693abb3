/*
 * Creates uniquely named scratch folders for tests and reads files back whole.
 */
#include "temp_dir.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device entropy;
    // The process id separates test programs running at once and the counter separates folders
    // within one. The random part matters because create_directories accepts an existing folder,
    // such as one left by a crashed run.
    path_ = std::filesystem::temp_directory_path() /
            ("hillhop-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(entropy()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testing_support
