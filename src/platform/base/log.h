#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// Receives every line of the diagnostic log.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Line(std::string_view line) = 0;
};

// The diagnostic log: one process-wide stream of lines. By default lines go to stderr; the
// application adds a file in the data folder, tests add a recorder.
namespace log {

void Write(std::string_view line);

template <typename... Args>
void Writef(fmt::format_string<Args...> format, Args&&... args) {
    Write(fmt::format(format, std::forward<Args>(args)...));
}

void AddSink(LogSink* sink);
void RemoveSink(LogSink* sink);
// Stops or resumes the copy of every line on stderr (tests keep their output quiet).
void SetStderrEnabled(bool enabled);

}  // namespace log

// Appends every line to a file, flushed at each line so a crash keeps the log. A file that has grown
// past `keepBytes` by earlier runs is moved to path + ".old" first, so the log never grows for ever.
class FileLogSink final : public LogSink {
public:
    static constexpr std::uintmax_t kDefaultKeepBytes = 1 << 20;

    explicit FileLogSink(const std::string& path, std::uintmax_t keepBytes = kDefaultKeepBytes);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;
    void Line(std::string_view line) override;

private:
    std::FILE* file_ = nullptr;
};

}  // namespace platform
