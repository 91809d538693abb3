#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using DateTime = std::chrono::system_clock::time_point;

// Local date and time, and their text in the user's "general" date-and-time format (the locale's
// date followed by its time, as strftime's %x %X). Tests move the clock by an offset.
class Clock {
public:
    DateTime Now() const { return std::chrono::system_clock::now() + offset_; }
    void Advance(std::chrono::seconds by) { offset_ += by; }

    static std::string FormatGeneral(DateTime moment);
    // Nothing when the text is not a date and time in the general format.
    static std::optional<DateTime> ParseGeneral(std::string_view text);
    // A local calendar moment (month 1-12).
    static DateTime LocalTime(int year, int month, int day, int hour, int minute, int second);
    static double HoursBetween(DateTime from, DateTime to);

private:
    std::chrono::system_clock::duration offset_{0};
};

}  // namespace platform
