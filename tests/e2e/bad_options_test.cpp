// A mistyped command line gets one plain line saying what was wanted, and exit code 2, before
// anything starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "run_command.h"
#include "temp_dir.h"

namespace {

// Runs the game's executable once per row of a table and checks that each run ends with exit code
// 2, prints the expected words on stderr and prints exactly one newline there. A row pairs the
// option text with a fragment that need only occur somewhere in the message, so some rows pin the
// wording and others little more than the option's name.
struct BadOption {
    const char* arguments;
    const char* says;
};

TEST(BadOptions, EachGetsOneLineNamingWhatWasWantedAndExitCodeTwo) {
    testing_support::TempDir work;
    const BadOption cases[] = {
        {"--frames 0", "--frames: wants a whole number from 1 up, not \"0\""},
        {"--frames 2.5", "--frames: wants a whole number from 1 up"},
        {"--seconds -1", "--seconds: wants a number of seconds above 0, not \"-1\""},
        {"--seconds nan", "--seconds: wants a number of seconds above 0"},
        {"--seed many", "--seed: wants a whole number from 1 up"},
        {"--size 10x10", "--size wants WIDTHxHEIGHT such as 1280x720, not \"10x10\""},
        {"--audio loud", "--audio"},
        {"--scene Nowhere", "there is no scene \"Nowhere\""},
        {"--data-dir /etc/hostname", "--data-dir wants a folder, and \"/etc/hostname\" is a file"},
        {"--bounce", "--bounce"},
    };
    for (const BadOption& bad : cases) {
        // The row that tests --data-dir must be the only one naming that option, so it gets no
        // second folder. The std::string makes == compare text, not two pointers.
        const std::string dataDir = bad.arguments == std::string("--data-dir /etc/hostname")
                                        ? ""
                                        : " --data-dir " + testing_support::ShellQuoted(work.path() / "data");
        // The order of the redirections matters: stderr joins the captured output first, then
        // stdout is dropped. Swapped, both would vanish.
        const auto result =
            testing_support::RunCommand(testing_support::ShellQuoted(HILLHOP_EXECUTABLE) + " --headless " +
                                        bad.arguments + dataDir + " --frames 3 2>&1 >/dev/null");
        EXPECT_EQ(result.exitCode, 2) << bad.arguments;
        EXPECT_NE(result.output.find(bad.says), std::string::npos) << bad.arguments << ": " << result.output;
        EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
}

}  // namespace
