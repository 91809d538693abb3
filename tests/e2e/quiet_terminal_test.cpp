// Sound through OpenAL on whatever this machine has: the terminal shows none of the sound libraries'
// own lines, only, when there is no sound device, the game's one line saying that sound is off.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "run_command.h"
#include "temp_dir.h"

namespace {

TEST(QuietTerminal, TheSoundLibrariesSayNothingAndTheGameAtMostThatSoundIsOff) {
    testing_support::TempDir data;
    // Only stderr is kept: the game prints nothing else on a bounded run.
    const auto run = testing_support::RunCommand(testing_support::ShellQuoted(HILLHOP_EXECUTABLE) +
                                                 " --headless --audio openal --scene MainMenu --frames 3 " +
                                                 "--data-dir " + testing_support::ShellQuoted(data.path()) +
                                                 " 2>&1 >/dev/null");
    EXPECT_EQ(run.exitCode, 0);
    std::istringstream lines(run.output);
    std::string line;
    int soundOff = 0;
    while (std::getline(lines, line)) {
        if (line == "Audio: no sound device was found; sound is off") {
            ++soundOff;
        } else if (line.find("ALSA") != std::string::npos || line.find("AL lib") != std::string::npos ||
                   line.find("jack") != std::string::npos || line.find("[ALSOFT]") != std::string::npos) {
            ADD_FAILURE() << "a sound library's own line: " << line;
        }
    }
    EXPECT_LE(soundOff, 1);
}

}  // namespace
