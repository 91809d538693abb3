#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads an environment variable; nullptr when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The languages the environment asks for, best first, as GNU gettext reads them: the list in
// LANGUAGE (ignored, as gettext ignores it, when the locale is "C" or "POSIX"), then the first of
// LC_ALL, LC_MESSAGES and LANG that is set. Each as a catalog's name would be: "de_AT.UTF-8@euro"
// reads "de_AT"; what cannot be a language's name is left out.
std::vector<std::string> ReadSystemLanguages(const EnvironmentReader& environment);
// The same, of this process's environment as it was before the game first chose a language (which
// it tells the library through LANGUAGE).
const std::vector<std::string>& SystemLanguages();

// The first of `wanted` that a shipped catalog speaks: the same name ("pt_BR"), else the same
// language ("de_AT" is spoken by "de", "pt" by "pt_BR"). English ("en") when none is, or when an
// English one comes first.
std::string ChooseLanguage(std::span<const std::string> wanted, std::span<const std::string_view> shipped);

}  // namespace platform
