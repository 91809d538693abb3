/*
 * Picks the language of the texts and keeps the parents' choice in the settings store. At start a
 * command-line language goes first and leaves the stored choice untouched; otherwise the stored
 * code is used, or the system's language when that is empty or unknown. A later change is checked,
 * stored and then applied by the same path that the start takes.
 */
#include "core/language/languages.h"

#include <vector>

#include "core/settings/keys.h"
#include "platform/base/log.h"
#include "platform/language/language_choice.h"
#include "platform/language/translation.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"

namespace core {
namespace {

constexpr std::string_view kEnglish = "en";

// The catalogs: every language but English, whose texts need none.
const std::vector<std::string_view>& Catalogs() {
    // Built on first use from kLanguages, so a language added there becomes available to the
    // matching without a second list to keep in step.
    static const std::vector<std::string_view> catalogs = [] {
        std::vector<std::string_view> codes;
        for (const Language& language : kLanguages) {
            if (language.code != kEnglish) codes.push_back(language.code);
        }
        return codes;
    }();
    return catalogs;
}

bool IsOffered(std::string_view code) {
    for (const Language& language : kLanguages) {
        if (language.code == code) return true;
    }
    return false;
}

void UseChosenOrSystem(const platform::Engine& engine) {
    const std::string chosen = ChosenLanguage(engine);
    platform::UseLanguage(chosen.empty() ? SystemLanguage() : std::string_view(chosen));
}

}  // namespace

std::string_view SystemLanguage() {
    // Worked out once and kept for the run, which also keeps the returned view valid; a system
    // language changed meanwhile is not noticed.
    static const std::string language = platform::ChooseLanguage(platform::SystemLanguages(), Catalogs());
    return language;
}

void StartLanguage(platform::Engine& engine, std::string_view commandLine) {
    if (commandLine.empty()) {
        UseChosenOrSystem(engine);
    } else {
        const std::string wanted(commandLine);
        const std::string language = platform::ChooseLanguage(std::span(&wanted, 1), Catalogs());
        // English is also the result when nothing matches, so the request's first two letters tell
        // the cases apart: "en_GB" passes quietly, while a language without a catalog is logged.
        if (language == kEnglish && wanted.substr(0, 2) != kEnglish) {
            platform::log::Writef("Language: no catalog speaks \"{}\"; the texts are in English", wanted);
        }
        platform::UseLanguage(language);
    }
    platform::log::Writef("Language: the grown-ups' pages are in {}", platform::CurrentLanguage());
}

std::string ChosenLanguage(const platform::Engine& engine) {
    std::string stored = engine.Get<platform::SettingsStore>().GetString(keys::Language);
    // An empty value is a valid choice, the system's language, and so returns without a log line.
    if (stored.empty() || IsOffered(stored)) return stored;
    platform::log::Writef("Language: \"{}\" holds \"{}\", which is no language of the game; the system's is used",
                          keys::Language, stored);
    return {};
}

void SetChosenLanguage(platform::Engine& engine, std::string_view code) {
    if (!code.empty() && !IsOffered(code)) {
        platform::log::Writef("Language: \"{}\" is no language of the game; the choice stays as it was", code);
        return;
    }
    engine.Get<platform::SettingsStore>().SetString(keys::Language, code);
    UseChosenOrSystem(engine);
}

}  // namespace core
