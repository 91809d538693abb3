/*
 * Opens log sinks one after another on a single path, and pins when an existing log is continued
 * and when it is moved aside to an .old file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/base/log.h"
#include "temp_dir.h"

namespace {

TEST(LogFile, AppendsAcrossRunsUntilItOutgrowsItsLimitThenStartsAfresh) {
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "hillhop.log").string();
    constexpr std::uintmax_t kKeep = 64;
    for (const char* run : {"first run", "second run"}) {
        platform::FileLogSink sink(path, kKeep);
        sink.Line(run);
    }
    EXPECT_EQ(testing_support::FileText(path), "first run\nsecond run\n");

    // The two runs left 21 characters, under the limit of 64; these 65 more make 86.
    std::ofstream(path, std::ios::app) << std::string(kKeep, 'x') << "\n";
    {
        platform::FileLogSink sink(path, kKeep);
        sink.Line("third run");
    }
    EXPECT_EQ(testing_support::FileText(path), "third run\n");
    EXPECT_EQ(testing_support::FileText(path + ".old").rfind("first run\nsecond run\n", 0), 0u)
        << "the earlier runs are kept once";
}

}  // namespace
