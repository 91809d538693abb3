/*
 * Sends each log line to stderr, if enabled, and then to the registered sinks in the order they
 * were added. The list and the stderr switch live in one process-wide state without a lock.
 * FileLogSink is a sink that first moves an outgrown file aside and then appends.
 */
#include "platform/base/log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/base/growing_file.h"

namespace platform {
namespace {

struct LogState {
    std::vector<LogSink*> sinks;
    bool toStderr = true;
};

// Built on first use, so logging works even during static initialisation.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

namespace log {

void Write(std::string_view line) {
    LogState& state = State();
    if (state.toStderr) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    // A sink must not add or remove sinks from within Line, since that would upset this iteration.
    for (LogSink* sink : state.sinks) sink->Line(line);
}

// The list does not own the sink: call RemoveSink before destroying it.
void AddSink(LogSink* sink) {
    State().sinks.push_back(sink);
}

void RemoveSink(LogSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void SetStderrEnabled(bool enabled) {
    State().toStderr = enabled;
}

}  // namespace log

namespace {

std::FILE* OpenKeepingItShort(const std::string& path, std::uintmax_t keepBytes) {
    StartAfreshIfOutgrown(path, keepBytes);
    return std::fopen(path.c_str(), "a");
}

}  // namespace

FileLogSink::FileLogSink(const std::string& path, std::uintmax_t keepBytes)
    : file_(OpenKeepingItShort(path, keepBytes)) {}

FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}

void FileLogSink::Line(std::string_view line) {
    // If the file could not be opened, its lines are dropped and the other sinks carry on.
    if (!file_) return;
    std::fprintf(file_, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(file_);
}

}  // namespace platform
