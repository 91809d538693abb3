/*
 * Runs a command through popen and gathers its standard output until the pipe closes, then takes
 * the exit code.
 */
#include "run_command.h"

#include <sys/wait.h>

#include <cstdio>

namespace testing_support {

CommandResult RunCommand(const std::string& commandLine) {
    CommandResult result;
    FILE* pipe = popen(commandLine.c_str(), "r");
    if (!pipe) return result;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    // pclose waits for the command to end. A command killed by a signal has no exit code, so the
    // result stays -1.
    const int status = pclose(pipe);
    if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

std::string ShellQuoted(const std::filesystem::path& path) {
    // Built up piece by piece: GCC 12 warns falsely about "'" + string.
    return std::string(1, '\'').append(path.string()).append(1, '\'');
}

}  // namespace testing_support
