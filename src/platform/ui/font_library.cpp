/*
 * Picks one font file at construction, the packed one first and then two installed families, and
 * opens it on demand at each size and outline asked for. Opened fonts are cached and owned here,
 * so callers must not close them. Once failed_ is set, Get returns null from then on.
 */
#include "platform/ui/font_library.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <string_view>
#include <system_error>

#include "platform/base/log.h"
#include "platform/base/paths.h"

namespace platform {
namespace {

// A build that carries its own font (a browser page, which has no fonts to ask for) packs it here.
std::filesystem::path PackedFont() {
    // The error_code overload makes a missing file an ordinary answer instead of an exception.
    const std::filesystem::path file = AssetPath() / "fonts" / "Andika-Regular.ttf";
    std::error_code missing;
    return std::filesystem::is_regular_file(file, missing) ? file : std::filesystem::path{};
}

}  // namespace

#ifdef __EMSCRIPTEN__

std::filesystem::path FontLibrary::FindFamily(const char*) {
    return {};
}

#else

std::filesystem::path FontLibrary::FindFamily(const char* family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::filesystem::path found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    // Fontconfig expects both substitutions before a match.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* matchedFamily = nullptr;
        FcChar8* file = nullptr;
        // Fontconfig answers with the nearest font even when the family is absent, so only an
        // exact family name is accepted; otherwise the constructor could not move on to its next
        // choice.
        if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(matchedFamily)) == family) {
            // The string belongs to the match, so it is copied into the path before the pattern is
            // destroyed.
            found = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

#endif

FontLibrary::FontLibrary() {
    file_ = PackedFont();
    if (file_.empty()) file_ = FindFamily("Andika");
    if (file_.empty()) file_ = FindFamily("DejaVu Sans");
    if (file_.empty()) {
        log::Write("Text: neither Andika nor DejaVu Sans is installed; texts are not drawn");
        failed_ = true;
        return;
    }
    if (TTF_Init() != 0) {
        log::Writef("Text: SDL_ttf cannot start: {}", TTF_GetError());
        failed_ = true;
        return;
    }
    ttfStarted_ = true;
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (const Entry& entry : fonts_) TTF_CloseFont(entry.font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixelSize, int outline) {
    if (failed_ || pixelSize <= 0) return nullptr;
    // The outline is a setting of the opened font itself, so each size and outline pair needs its
    // own.
    for (const Entry& entry : fonts_) {
        if (entry.pixelSize == pixelSize && entry.outline == outline) return entry.font;
    }
    TTF_Font* font = TTF_OpenFont(file_.c_str(), pixelSize);
    if (!font) {
        log::Writef("Text: cannot open {}: {}", file_.string(), TTF_GetError());
        // Stops further attempts, so the failure is logged once rather than at each request.
        failed_ = true;
        return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    fonts_.push_back({pixelSize, outline, font});
    return font;
}

}  // namespace platform
