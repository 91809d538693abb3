#include "platform/services/clock.h"

#include <ctime>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/language/translation.h"

namespace platform {
namespace {

constexpr const char* kGeneralFormat = "%x %X";
constexpr const char* kCForm = "%m/%d/%y %H:%M:%S";

// Each language's general form, as glibc's locales of it write %x %X. English keeps the C locale's
// form, which a browser page wrote before it knew languages; its two locales' forms are here so
// that dates a desktop wrote under them read back elsewhere.
struct LanguageDateForm {
    std::string_view language;
    const char* pattern;
};
constexpr LanguageDateForm kForms[] = {
    {"en", kCForm},
    {"en_US", "%m/%d/%Y %I:%M:%S %p"},
    {"en_GB", "%d/%m/%y %H:%M:%S"},
    {"de", "%d.%m.%Y %H:%M:%S"},
    {"pl", "%d.%m.%Y %H:%M:%S"},
    {"ru", "%d.%m.%Y %H:%M:%S"},
    {"fr", "%d/%m/%Y %H:%M:%S"},
    {"it", "%d/%m/%Y %H:%M:%S"},
    {"pt", "%d/%m/%Y %H:%M:%S"},
    {"es", "%d/%m/%y %H:%M:%S"},
    {"nl", "%d-%m-%y %H:%M:%S"},
    {"tr", "%d-%m-%Y %H:%M:%S"},
};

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

std::string Format(DateTime moment, const char* pattern, const std::locale& locale) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text.imbue(locale);
    text << std::put_time(&local, pattern);
    return text.str();
}

}  // namespace

Clock::Clock(std::string_view localeName) : timeLocale_(TimeLocale(localeName)) {}

Clock::Clock(FollowLanguage) : timeLocale_(std::locale::classic()), followsLanguage_(true) {}

Clock Clock::FollowingLanguage() {
    return Clock(FollowLanguage{});
}

std::string Clock::localeName() const {
    return followsLanguage_ ? "language" : timeLocale_.name();
}

const char* Clock::LanguageForm(std::string_view language) {
    for (const LanguageDateForm& form : kForms) {
        if (form.language == language) return form.pattern;
    }
    const std::string_view alone = language.substr(0, language.find('_'));
    for (const LanguageDateForm& form : kForms) {
        if (form.language == alone) return form.pattern;
    }
    return kCForm;
}

DateTime Clock::Now() const {
    return stoppedAt_.value_or(std::chrono::system_clock::now()) + offset_;
}

void Clock::StopAt(DateTime moment) {
    stoppedAt_ = moment;
    offset_ = {};
}

std::string Clock::FormatGeneral(DateTime moment) const {
    if (followsLanguage_) return Format(moment, LanguageForm(CurrentLanguage()), timeLocale_);
    return Format(moment, kGeneralFormat, timeLocale_);
}

std::optional<DateTime> Clock::Read(std::string_view text, const char* pattern, const std::locale& locale) {
    std::istringstream in{std::string(text)};
    in.imbue(locale);
    std::tm local{};
    in >> std::get_time(&local, pattern);
    if (in.fail()) return std::nullopt;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    const DateTime moment = std::chrono::system_clock::from_time_t(seconds);
    // The reader forgives a missing time, text after it and days past a month's end; only what
    // the form writes itself, character for character, is taken as a date.
    if (Format(moment, pattern, locale) != text) return std::nullopt;
    return moment;
}

std::optional<DateTime> Clock::ParseGeneral(std::string_view text) const {
    const DateTime now = Now();
    std::optional<DateTime> latestPast, earliestAhead;
    auto consider = [&](std::optional<DateTime> moment) {
        if (!moment) return;
        if (*moment <= now) {
            if (!latestPast || *moment > *latestPast) latestPast = moment;
        } else if (!earliestAhead || *moment < *earliestAhead) {
            earliestAhead = moment;
        }
    };
    if (!followsLanguage_) consider(Read(text, kGeneralFormat, timeLocale_));
    for (const LanguageDateForm& form : kForms) consider(Read(text, form.pattern, std::locale::classic()));
    return latestPast ? latestPast : earliestAhead;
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
