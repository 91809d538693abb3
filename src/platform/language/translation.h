#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The texts a grown-up reads, in their language. English is the source: every text is written in
// the code in English, marked by one of the calls below, which gettext's xgettext collects into the
// template the translators' catalogs (po/*.po) follow. The catalogs are compiled at build time into
// <folder>/<language>/LC_MESSAGES/hillhop.mo and read by GNU libintl. A text without a translation,
// or any text before a language is chosen, reads as written. One language at a time, for the whole
// program; a screen built after a change shows the new one.

// Where the compiled catalogs are; once, at start-up. Without it every text reads in English.
void StartTranslation(const std::filesystem::path& catalogFolder);

// From now on texts read in `language`, the name of a shipped catalog ("de", "pt_BR"), or in
// English for "en" or "". Anything else (it may come from a setting or an address) is refused with
// one log line and leaves English: the name is part of a file path the library builds.
void UseLanguage(std::string_view language);
// The language in use: "en" until another is chosen.
const std::string& CurrentLanguage();
// True for a name that can be a catalog's: "de", "pt_BR" (two or three small letters, optionally an
// underscore and two capitals).
bool IsLanguageName(std::string_view name);

// The text in the current language.
const char* Translate(const char* text);
// The form of `one` / `many` that the current language uses for `count` (Polish and Russian have
// three).
const char* TranslatePlural(const char* one, const char* many, unsigned long count);
// Marks a text for translation where it is only stored (a table of labels): the text itself, to be
// passed through Translate where it is shown.
constexpr const char* Translatable(const char* text) {
    return text;
}

// A translated text with fmt placeholders filled in ("Version {}."; named ones such as
// "{hours} h {minutes} min" let a translator move them). A translation whose placeholders do not
// match fills the English text instead, with one log line, rather than throw in front of a child.
std::string FormatTranslated(const char* translated, const char* source, fmt::format_args args);

template <typename... Args>
std::string TranslateFormatted(const char* text, const Args&... args) {
    return FormatTranslated(Translate(text), text, fmt::make_format_args(args...));
}

// The plural form for `count`, with `count` as its first placeholder ("{} minutes").
template <typename... Args>
std::string TranslateCount(const char* one, const char* many, long count, const Args&... args) {
    const unsigned long forms = count < 0 ? static_cast<unsigned long>(-count) : static_cast<unsigned long>(count);
    return FormatTranslated(TranslatePlural(one, many, forms), forms == 1 ? one : many,
                            fmt::make_format_args(count, args...));
}

}  // namespace platform
