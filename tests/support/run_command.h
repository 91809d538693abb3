#pragma once

#include <string>

namespace testing_support {

struct CommandResult {
    int exitCode = -1;   // -1 when the command could not be started or did not exit normally
    std::string output;  // what it wrote to its standard output
};

// Runs a shell command line and waits for it.
CommandResult RunCommand(const std::string& commandLine);

}  // namespace testing_support
