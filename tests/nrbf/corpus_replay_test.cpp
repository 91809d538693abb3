#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/files/atomic_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Every input the fuzzer was seeded with or found, run through the same entry under the suite's
// sanitizers: none may crash, and a fixed crash stays fixed.
TEST(NrbfCorpus, EveryCorpusFileRunsCleanly) {
    int files = 0;
    for (const char* folder : {HILLHOP_FUZZ_CORPUS, HILLHOP_PROGRESS_FIXTURES}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            SCOPED_TRACE(entry.path().string());
            const std::vector<std::uint8_t> bytes = platform::ReadWholeFile(entry.path());
            EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
            ++files;
        }
    }
    EXPECT_GT(files, 0) << "the corpus folders are empty";
}

}  // namespace
