#include "platform/services/clock.h"

#include <ctime>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "platform/base/log.h"

namespace platform {
namespace {

constexpr const char* kGeneralFormat = "%x %X";

std::locale TimeLocale(std::string_view name) {
    try {
        return std::locale(std::string(name));
    } catch (const std::runtime_error&) {
        // The environment may name a locale that was never installed; dates must still be written
        // and read back, so they take the C locale's form.
        log::Writef("Clock: no locale \"{}\" on this machine; dates use the C locale's format",
                    name.empty() ? "(from the environment)" : name);
        return std::locale::classic();
    }
}

}  // namespace

Clock::Clock(std::string_view localeName) : timeLocale_(TimeLocale(localeName)) {}

DateTime Clock::Now() const {
    return stoppedAt_.value_or(std::chrono::system_clock::now()) + offset_;
}

void Clock::StopAt(DateTime moment) {
    stoppedAt_ = moment;
    offset_ = {};
}

std::string Clock::FormatGeneral(DateTime moment) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text.imbue(timeLocale_);
    text << std::put_time(&local, kGeneralFormat);
    return text.str();
}

std::optional<DateTime> Clock::ParseGeneral(std::string_view text) const {
    std::istringstream in{std::string(text)};
    in.imbue(timeLocale_);
    std::tm local{};
    in >> std::get_time(&local, kGeneralFormat);
    if (in.fail()) return std::nullopt;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    const DateTime moment = std::chrono::system_clock::from_time_t(seconds);
    // The reader forgives a missing time, text after it and days past a month's end; only what
    // this clock writes itself, character for character, is taken as a date.
    if (FormatGeneral(moment) != text) return std::nullopt;
    return moment;
}

DateTime Clock::LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

double Clock::HoursBetween(DateTime from, DateTime to) {
    return std::chrono::duration<double, std::ratio<3600>>(to - from).count();
}

}  // namespace platform
