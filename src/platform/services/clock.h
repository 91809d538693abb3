#pragma once

#include <chrono>
#include <locale>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using DateTime = std::chrono::system_clock::time_point;

// Local date and time, and their text in the user's "general" date-and-time format: the date and
// the time as the user's locale writes them (strftime's %x %X), "24.12.2026 18:55:34" under a German
// locale, "12/24/26 18:55:34" under the C locale. Tests move the clock by an offset or stop it.
class Clock {
  public:
    // The locale is the one the environment names for times (LC_ALL, LC_TIME, LANG), or the one
    // named here; a name this machine has no locale for falls back to the C locale, with one log line.
    explicit Clock(std::string_view localeName = "");

    DateTime Now() const;
    void Advance(std::chrono::seconds by) { offset_ += by; }
    // From now on Now() reads this moment (plus later advances) instead of the system clock.
    void StopAt(DateTime moment);

    std::string FormatGeneral(DateTime moment) const;
    // Nothing when the text is not a date and time in the general format, whole.
    std::optional<DateTime> ParseGeneral(std::string_view text) const;
    // The name of the locale the dates are written in ("C" when none other could be used).
    std::string localeName() const { return timeLocale_.name(); }

    // A local calendar moment (month 1-12).
    static DateTime LocalTime(int year, int month, int day, int hour, int minute, int second);
    static double HoursBetween(DateTime from, DateTime to);

  private:
    std::locale timeLocale_;
    std::optional<DateTime> stoppedAt_;
    std::chrono::system_clock::duration offset_{0};
};

}  // namespace platform
