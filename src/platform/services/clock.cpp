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
// The years a stored date can be in.
constexpr int kFirstYear = 1970, kLastYear = 2200;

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
    // A page writes Spanish dates with the year whole: with two digits they would read as the C
    // locale's too ("03/05/26"). Spain's desktop locale writes them short.
    {"es", "%d/%m/%Y %H:%M:%S"},
    {"es_ES", "%d/%m/%y %H:%M:%S"},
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
    // A form with a four-digit year reads "26" as the year 26, long before any clock this game ran
    // on and beyond what a system_clock moment can hold.
    if (local.tm_year < kFirstYear - 1900 || local.tm_year > kLastYear - 1900) return std::nullopt;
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
    const std::optional<DateTime> own = followsLanguage_
                                            ? Read(text, LanguageForm(CurrentLanguage()), timeLocale_)
                                            : Read(text, kGeneralFormat, timeLocale_);
    if (own && *own <= now) return own;
    std::optional<DateTime> latestPast, earliestAhead = own;
    for (const LanguageDateForm& form : kForms) {
        const std::optional<DateTime> moment = Read(text, form.pattern, std::locale::classic());
        if (!moment) continue;
        if (*moment <= now) {
            if (!latestPast || *moment > *latestPast) latestPast = moment;
        } else if (!earliestAhead || *moment < *earliestAhead) {
            earliestAhead = moment;
        }
    }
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
