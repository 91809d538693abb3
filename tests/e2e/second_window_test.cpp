// The game started again while its window is open: no second window, which would keep its own copy of
// the progress and overwrite the first one's saves; the open window comes forward instead. A window
// that ended in any way, even killed, leaves nothing that keeps the next start out.
#include <gtest/gtest.h>

#include <string>

#include "run_command.h"
#include "temp_dir.h"

namespace {

using testing_support::ShellQuoted;

constexpr const char* kAlreadyOpen = "hillhop: the game is already open; its window comes forward";

class SecondWindow : public ::testing::Test {
  protected:
    // A windowed start (on SDL's window-less video driver) on the test's data folder.
    std::string Start(const std::string& run) const {
        return "SDL_VIDEODRIVER=dummy " + ShellQuoted(HILLHOP_EXECUTABLE) + " --data-dir " +
               ShellQuoted(data.path()) + " --audio silent --scene MainMenu " + run;
    }
    // Waits until the first window holds the data folder: its settings are opened only after that.
    std::string UntilFirstRuns() const {
        return "for i in $(seq 300); do [ -e " + ShellQuoted(data.path() / "settings.db") +
               " ] && break; sleep 0.1; done; ";
    }
    testing_support::TempDir data;
};

TEST_F(SecondWindow, ASecondStartBringsTheOpenWindowForwardAndEndsAtOnce) {
    const auto run =
        testing_support::RunCommand(Start("--seconds 8 >/dev/null 2>&1 & first=$!; ") + UntilFirstRuns() +
                                    Start("--seconds 8 2>/dev/null") +
                                    "; echo \"second ended $?\"; wait $first; echo \"first ended $?\"");
    EXPECT_EQ(run.output, std::string(kAlreadyOpen) + "\nsecond ended 0\nfirst ended 0\n");
    EXPECT_NE(testing_support::FileText(data.path() / "hillhop.log")
                  .find("The game was started again; its window came forward"),
              std::string::npos);
}

TEST_F(SecondWindow, AWindowThatWasKilledKeepsNoLaterStartOut) {
    const auto run =
        testing_support::RunCommand(Start("--seconds 60 >/dev/null 2>&1 & first=$!; ") + UntilFirstRuns() +
                                    "{ kill -9 $first; wait $first; } 2>/dev/null; " +
                                    Start("--frames 5 2>/dev/null") + "; echo \"next ended $?\"");
    EXPECT_EQ(run.output, "next ended 0\n");
}

}  // namespace
