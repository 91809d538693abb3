#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {
class Engine;
}

namespace core {

// A language the grown-ups' pages speak: its catalog's name and its own name, as its speakers write
// it (what the parents' page offers).
struct Language {
    std::string_view code;
    std::string_view name;
};

// English, the language the texts are written in, then one entry per catalog of po/LINGUAS.
inline constexpr std::array kLanguages = {
    Language{"en", "English"},   Language{"de", "Deutsch"},    Language{"fr", "Français"},
    Language{"es", "Español"},   Language{"it", "Italiano"},   Language{"pt_BR", "Português (Brasil)"},
    Language{"nl", "Nederlands"}, Language{"pl", "Polski"},    Language{"tr", "Türkçe"},
    Language{"ru", "Русский"},
};

// The language the game speaks, chosen in this order: `commandLine` (--language, for this run
// only), the parents' choice (the "Language" setting), the system's languages; English when none of
// them has a catalog. Every screen built from now on speaks it.
void StartLanguage(platform::Engine& engine, std::string_view commandLine = "");

// The parents' choice: a code of kLanguages, or "" for the system's language. Stored and used at
// once; anything else is refused with a log line.
void SetChosenLanguage(platform::Engine& engine, std::string_view code);
// What the parents chose: a code of kLanguages, or "" for the system's language (also when the
// setting holds anything else, which is logged).
std::string ChosenLanguage(const platform::Engine& engine);

// The language the system asks for, among those the game has.
std::string_view SystemLanguage();

}  // namespace core
