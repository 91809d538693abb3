#include "platform/services/links.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/base/log.h"
#include "platform/scene/time.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {
namespace {

#ifdef __EMSCRIPTEN__
// SDL would open the link with a bare window.open, which gives the outside page a handle on the
// game's tab; the page's script (src/app/web/pre.js) opens it in a tab of its own without one.
EM_JS(void, OpenOnPage, (const char* url), {
    if (Module.hillhopOpenLink) Module.hillhopOpenLink(UTF8ToString(url));
});
#endif

// Links may come from stored settings, and the system hands them to whatever program claims the
// scheme: only web pages, app-store pages and mail go out, never files or other programs.
bool IsOutsideLinkWeMayOpen(std::string_view url) {
    constexpr std::array<std::string_view, 5> kSchemes = {"https://", "http://", "mailto:", "market://",
                                                          "itms-apps://"};
    const bool knownScheme = std::any_of(kSchemes.begin(), kSchemes.end(), [url](std::string_view scheme) {
        return url.size() > scheme.size() && url.starts_with(scheme);
    });
    const bool printable = std::all_of(
        url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) > ' ' && c != 0x7f; });
    return knownScheme && printable;
}

}  // namespace

void Links::Open(std::string url) {
    if (!IsOutsideLinkWeMayOpen(url)) {
        log::Writef("Link refused: \"{}\" is not a web, store or mail address", url);
        return;
    }
    const double now = time_.unscaledTime();
    if (!opened_.empty() && opened_.back() == url && now - lastOpenedAt_ < kRepeatSeconds) return;
    lastOpenedAt_ = now;
    // One line per link that goes out, so a run's log shows everything it opened.
    log::Writef("Outside link: {}", url);
#ifdef __EMSCRIPTEN__
    if (openForReal_) OpenOnPage(url.c_str());
#else
    if (openForReal_ && SDL_OpenURL(url.c_str()) != 0)
        log::Writef("Could not open \"{}\": {}", url, SDL_GetError());
#endif
    opened_.push_back(std::move(url));
}

}  // namespace platform
