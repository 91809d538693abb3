#include "platform/services/clock.h"

#include <clocale>
#include <ctime>

namespace platform {
namespace {

constexpr const char* kGeneralFormat = "%x %X";

}  // namespace

std::string Clock::FormatGeneral(DateTime moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[128];
    const std::size_t length = std::strftime(text, sizeof text, kGeneralFormat, &local);
    return std::string(text, length);
}

std::optional<DateTime> Clock::ParseGeneral(std::string_view text) {
    const std::string copy(text);
    std::tm local{};
    const char* end = strptime(copy.c_str(), kGeneralFormat, &local);
    if (!end || *end != '\0') return std::nullopt;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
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
