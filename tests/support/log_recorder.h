#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace testing_support {

// Records every diagnostic log line while it lives, and keeps them off stderr.
class LogRecorder final : public platform::LogSink {
public:
    LogRecorder();
    ~LogRecorder() override;
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    void Line(std::string_view line) override { lines_.emplace_back(line); }
    const std::vector<std::string>& lines() const { return lines_; }
    // Lines that contain the given text.
    std::vector<std::string> Matching(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace testing_support
