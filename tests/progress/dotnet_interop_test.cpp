// The game writes the progress file; .NET's BinaryFormatter (under mono) reads it back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "core/progress/serializer.h"
#include "progress_test_support.h"
#include "run_command.h"

namespace {

// Runs a command line built only from paths this test chose, and returns what it printed.
std::string RunCommand(const std::string& command, int& status) {
    std::string output;
    // Folding standard error into the pipe puts compiler and runtime messages in the returned
    // text, which the checks print when they fail.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        // An exit code lies between 0 and 255, so -1 cannot be mistaken for one.
        status = -1;
        return output;
    }
    // fgets keeps the newline and takes at most 511 characters at a time, so a longer line arrives
    // in pieces that the appending joins again.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // pclose waits for the command and returns a wait status, not the exit code, so the code has
    // to be unpacked; an end by signal has none and becomes -1.
    const int raw = ::pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

// CMake leaves "<name>-NOTFOUND" for a program it did not find; the program may also have been
// removed since.
bool DotnetAvailable() {
    // The overloads taking an error_code answer false for a path that cannot be examined instead
    // of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(HILLHOP_MCS, ignored) &&
           std::filesystem::is_regular_file(HILLHOP_MONO, ignored);
}

class DotnetInterop : public ::testing::Test {
  protected:
    // Builds the C# reader once, before the first test of the suite. An early return leaves tool_
    // empty, and SetUp then skips each test.
    static void SetUpTestSuite() {
        if (!DotnetAvailable()) return;
        const std::filesystem::path dir = HILLHOP_DOTNET_TOOL_DIR;
        std::filesystem::create_directories(dir);
        // One build per test process: CTest runs the cases of this suite side by side.
        tool_ = dir / ("userdata_tool-" + std::to_string(::getpid()) + ".exe");
        int status = 0;
        buildLog_ =
            RunCommand(std::string(HILLHOP_MCS) + " -nologo -out:" + testing_support::ShellQuoted(tool_) +
                           " " + testing_support::ShellQuoted(HILLHOP_DOTNET_TOOL_SOURCE),
                       status);
        // An empty path records a failed build: SetUp turns it into a failure that shows
        // buildLog_, and TearDownTestSuite finds nothing to remove.
        if (status != 0) tool_.clear();
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        if (!tool_.empty()) std::filesystem::remove(tool_, ignored);
    }

    void SetUp() override {
        // The skip has to come before the assertion, because tool_ is empty both when the programs
        // are missing and when the build failed, and only the second is a failure.
        if (!DotnetAvailable()) GTEST_SKIP() << "mcs and mono are needed to check files against .NET";
        ASSERT_FALSE(tool_.empty()) << "the C# tool did not build:\n" << buildLog_;
    }

    std::string ReadWithDotnet(const std::filesystem::path& file) {
        int status = 0;
        const std::string output =
            RunCommand(std::string(HILLHOP_MONO) + " " + testing_support::ShellQuoted(tool_) + " read " +
                           testing_support::ShellQuoted(file),
                       status);
        // A fatal ASSERT cannot be used in a function that returns a value, so a bad exit is
        // recorded here and the output still goes back to the caller.
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    // Static because SetUpTestSuite fills them before any fixture object exists, and each test
    // gets a fresh object.
    static inline std::filesystem::path tool_;
    static inline std::string buildLog_;
    testing_support::TempDir dir_;
};

TEST_F(DotnetInterop, DotnetReadsOneTheme) {
    core::UserData data;
    data.unlockedLevels["Beach"] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    const auto file = dir_.path() / "UserData.dat";
    core::Serializer::Save(file.string(), data);
    EXPECT_EQ(ReadWithDotnet(file), "themes 1\nBeach 1,0,0,0,0,0,0,0,0\n");
}

TEST_F(DotnetInterop, DotnetReadsSevenThemes) {
    core::UserData data;
    int n = 0;
    for (const char* theme : {"KidsRoom", "Beach", "Yard", "Streets", "Home", "Farm", "Park"}) {
        // Each theme gets a different level, KidsRoom 0 and Beach 1 up to Park 6, so entries
        // swapped between themes would show. The tool's lines are expected in alphabetical order,
        // not in this order.
        data.unlockedLevels[theme][n++] = 1;
    }
    const auto file = dir_.path() / "UserData.dat";
    core::Serializer::Save(file.string(), data);
    EXPECT_EQ(ReadWithDotnet(file),
              "themes 7\n"
              "Beach 0,1,0,0,0,0,0,0,0\n"
              "Farm 0,0,0,0,0,1,0,0,0\n"
              "Home 0,0,0,0,1,0,0,0,0\n"
              "KidsRoom 1,0,0,0,0,0,0,0,0\n"
              "Park 0,0,0,0,0,0,1,0,0\n"
              "Streets 0,0,0,1,0,0,0,0,0\n"
              "Yard 0,0,1,0,0,0,0,0,0\n");
}

TEST_F(DotnetInterop, DotnetReadsAnEmptyRecord) {
    const auto file = dir_.path() / "UserData.dat";
    core::Serializer::Save(file.string(), core::UserData{});
    EXPECT_EQ(ReadWithDotnet(file), "themes 0\n");
}

}  // namespace
