#include "platform/language/translation.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <system_error>

#include "platform/base/log.h"
#include "platform/language/language_choice.h"

namespace platform {
namespace {

constexpr const char* kDomain = "hillhop";
constexpr const char* kEnglish = "en";

struct State {
    std::filesystem::path folder;
    std::string language = kEnglish;
};

State& state() {
    static State translation;
    return translation;
}

bool HasCatalog(std::string_view language) {
    std::error_code missing;
    return std::filesystem::is_regular_file(
        state().folder / std::string(language) / "LC_MESSAGES" / (std::string(kDomain) + ".mo"), missing);
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// GNU gettext takes the language from LANGUAGE, a list it reads before the locale, but only while the
// messages locale is other than "C". The chosen language may have no locale on this machine (the
// game shows French where fr_FR was never installed), so the messages locale is C.UTF-8, which
// every C library here has, and the language goes in LANGUAGE.
void TellLibintl(const std::string& language) {
    setenv("LANGUAGE", language.c_str(), 1);
#ifdef __EMSCRIPTEN__
    // The page's libintl reads the locale from the environment, its C library keeping no names.
    setenv("LC_MESSAGES", "C.UTF-8", 1);
#else
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8") && !std::setlocale(LC_MESSAGES, "C.utf8")) {
        log::Write("Translation: this machine has no C.UTF-8 locale; texts stay in English");
    }
#endif
    // The documented way to tell libintl the environment changed: translations looked up so far
    // are forgotten.
    textdomain(textdomain(nullptr));
}

}  // namespace

void StartTranslation(const std::filesystem::path& catalogFolder) {
    // What the system asks for is read before LANGUAGE becomes the game's own choice.
    SystemLanguages();
    state().folder = catalogFolder;
    bindtextdomain(kDomain, catalogFolder.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    TellLibintl(state().language);
}

bool IsLanguageName(std::string_view name) {
    const std::size_t letters = name.find('_') == std::string_view::npos ? name.size() : name.find('_');
    if (letters < 2 || letters > 3) return false;
    for (std::size_t i = 0; i < letters; ++i) {
        if (!IsLower(name[i])) return false;
    }
    const std::string_view territory = name.substr(letters);
    return territory.empty() || (territory.size() == 3 && IsUpper(territory[1]) && IsUpper(territory[2]));
}

void UseLanguage(std::string_view language) {
    std::string chosen = kEnglish;
    if (!language.empty() && language != kEnglish) {
        if (!IsLanguageName(language)) {
            log::Writef("Translation: \"{}\" is not a language's name; texts stay in English", language);
        } else if (!HasCatalog(language)) {
            log::Writef("Translation: no catalog for \"{}\" in {}; texts stay in English", language,
                        state().folder.string());
        } else {
            chosen = language;
        }
    }
    state().language = chosen;
    TellLibintl(chosen);
}

const std::string& CurrentLanguage() {
    return state().language;
}

const char* Translate(const char* text) {
    return dgettext(kDomain, text);
}

const char* TranslatePlural(const char* one, const char* many, unsigned long count) {
    return dngettext(kDomain, one, many, count);
}

std::string FormatTranslated(const char* translated, const char* source, fmt::format_args args) {
    try {
        return fmt::vformat(translated, args);
    } catch (const fmt::format_error& error) {
        log::Writef("Translation: \"{}\" in \"{}\" does not fill in ({}); the English text is shown", translated,
                    state().language, error.what());
    }
    try {
        return fmt::vformat(source, args);
    } catch (const fmt::format_error&) {
        return source;
    }
}

}  // namespace platform
