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
// locale, "12/24/26 18:55:34" under the C locale. A browser page's C library knows no locale but C,
// so there the form is the one the game's language writes (the same as that language's locale on a
// desktop). Tests move the clock by an offset or stop it.
class Clock {
  public:
    // The locale is the one the environment names for times (LC_ALL, LC_TIME, LANG), or the one
    // named here; a name this machine has no locale for falls back to the C locale, with one log line.
    explicit Clock(std::string_view localeName = "");
    // A clock whose dates take the form of the game's current language (platform/language).
    static Clock FollowingLanguage();

    DateTime Now() const;
    void Advance(std::chrono::seconds by) { offset_ += by; }
    // From now on Now() reads this moment (plus later advances) instead of the system clock.
    void StopAt(DateTime moment);

    std::string FormatGeneral(DateTime moment) const;
    // The moment a text in a general form this game writes somewhere stands for, whole and exact:
    // this clock's own form's reading, unless it lies ahead of now; else another locale's or
    // language's (the machine's language changed since it was stored), the latest that is not ahead
    // of now, as the one just stored would be ("12/01/26" read in the C locale is the 1st of
    // December, ahead; in Spain's it is the 12th of January). Nothing when no form reads it.
    std::optional<DateTime> ParseGeneral(std::string_view text) const;
    // The name of the locale the dates are written in ("C" when none other could be used), or
    // "language" for a clock that follows the game's language.
    std::string localeName() const;

    // The general form a language writes dates in, as a strftime pattern: "de" (and "de_AT") writes
    // "%d.%m.%Y %H:%M:%S"; a language the game does not know writes the C locale's.
    static const char* LanguageForm(std::string_view language);

    // A local calendar moment (month 1-12).
    static DateTime LocalTime(int year, int month, int day, int hour, int minute, int second);
    static double HoursBetween(DateTime from, DateTime to);

  private:
    struct FollowLanguage {};
    explicit Clock(FollowLanguage);
    // The moment `text` stands for in `pattern` under `locale`, read back exactly; nothing otherwise.
    static std::optional<DateTime> Read(std::string_view text, const char* pattern, const std::locale& locale);

    std::locale timeLocale_;
    bool followsLanguage_ = false;
    std::optional<DateTime> stoppedAt_;
    std::chrono::system_clock::duration offset_{0};
};

}  // namespace platform
