/*
 * Registers itself as a log sink for its lifetime, so a test can search the lines logged
 * meanwhile.
 */
#include "log_recorder.h"

namespace testing_support {

LogRecorder::LogRecorder() {
    platform::log::AddSink(this);
    platform::log::SetStderrEnabled(false);
}

LogRecorder::~LogRecorder() {
    platform::log::RemoveSink(this);
    // Switches stderr on outright; no earlier setting is remembered.
    platform::log::SetStderrEnabled(true);
}

std::vector<std::string> LogRecorder::Matching(std::string_view text) const {
    std::vector<std::string> found;
    for (const auto& line : lines_) {
        if (line.find(text) != std::string::npos) found.push_back(line);
    }
    return found;
}

}  // namespace testing_support
