#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

struct CommandResult {
    int exitCode = -1;   // -1 when the command could not be started or did not exit normally
    std::string output;  // what it wrote to its standard output
};

// Runs a shell command line and waits for it.
CommandResult RunCommand(const std::string& commandLine);

// A path as one word of a shell command line (in single quotes).
std::string ShellQuoted(const std::filesystem::path& path);

}  // namespace testing_support
