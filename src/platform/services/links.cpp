#include "platform/services/links.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/base/log.h"

namespace platform {
namespace {

// Links may come from stored settings, and the system hands them to whatever program claims the
// scheme: only web pages and mail go out, never files or other programs.
bool IsWebOrMailLink(std::string_view url) {
    constexpr std::array<std::string_view, 3> kSchemes = {"https://", "http://", "mailto:"};
    const bool knownScheme = std::any_of(kSchemes.begin(), kSchemes.end(), [url](std::string_view scheme) {
        return url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme;
    });
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) > ' ' && c != 0x7f;
    });
    return knownScheme && printable;
}

}  // namespace

void Links::Open(std::string url) {
    if (!IsWebOrMailLink(url)) {
        log::Writef("Link refused: \"{}\" is not a web or mail address", url);
        return;
    }
    if (openForReal_ && SDL_OpenURL(url.c_str()) != 0) log::Writef("Could not open \"{}\": {}", url, SDL_GetError());
    opened_.push_back(std::move(url));
}

}  // namespace platform
