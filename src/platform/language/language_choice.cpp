/*
 * Works out which shipped language to show from the environment's wishes. ReadSystemLanguages
 * turns the locale variables into catalog names, best first, and ChooseLanguage matches such a
 * list against the shipped catalogs, falling back to English.
 */
#include "platform/language/language_choice.h"

#include <cstdlib>

#include "platform/language/translation.h"

namespace platform {
namespace {

// "de_AT.UTF-8@euro" → "de_AT", "de-DE" (a browser's way) → "de_DE"; empty when it is no language.
std::string CatalogName(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string name(locale);
    // Only the first dash is changed, so "zh-Hans-CN" becomes "zh_Hans-CN", which IsLanguageName
    // refuses.
    if (const auto dash = name.find('-'); dash != std::string::npos) name[dash] = '_';
    return IsLanguageName(name) ? name : std::string{};
}

std::string_view LanguageOf(std::string_view name) {
    return name.substr(0, name.find('_'));
}

}  // namespace

std::vector<std::string> ReadSystemLanguages(const EnvironmentReader& environment) {
    auto read = [&environment](const char* variable) -> std::string_view {
        const char* value = environment(variable);
        return value ? value : "";
    };
    std::string_view locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to nothing counts as unset, and the next one is tried.
        locale = read(variable);
        if (!locale.empty()) break;
    }
    std::vector<std::string> wanted;
    if (!locale.empty() && locale != "C" && locale != "POSIX") {
        std::string_view list = read("LANGUAGE");
        while (!list.empty()) {
            const auto colon = list.find(':');
            if (std::string name = CatalogName(list.substr(0, colon)); !name.empty()) wanted.push_back(name);
            list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        }
    }
    // With LANGUAGE "de_AT:en" and LANG "fr_FR.UTF-8" the result is de_AT, en, fr_FR. An unset
    // locale or "C" adds nothing.
    if (std::string name = CatalogName(locale); !name.empty()) wanted.push_back(name);
    return wanted;
}

const std::vector<std::string>& SystemLanguages() {
    // Read once and kept, because TellLibintl later overwrites LANGUAGE with the game's own
    // choice.
    static const std::vector<std::string> languages = ReadSystemLanguages(std::getenv);
    return languages;
}

std::string ChooseLanguage(std::span<const std::string> wanted, std::span<const std::string_view> shipped) {
    for (const std::string& name : wanted) {
        if (LanguageOf(name) == "en") return "en";
        for (std::string_view catalog : shipped) {
            if (catalog == name) return std::string(catalog);
        }
        // Tried before the next wanted name, so pt_PT then fr, with pt_BR and fr shipped, gives
        // pt_BR.
        for (std::string_view catalog : shipped) {
            if (LanguageOf(catalog) == LanguageOf(name)) return std::string(catalog);
        }
    }
    return "en";
}

}  // namespace platform
