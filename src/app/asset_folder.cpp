/*
 * Picks each data folder afresh on every call by testing for one known entry under the
 * executable's folder, with a path compiled in as the fallback.
 */
#include "app/asset_folder.h"

#include <SDL2/SDL.h>

#include <system_error>

namespace app {

namespace {

// `relative` from the executable's folder when `probe` is found there, else `built`.
std::filesystem::path InstalledOrBuilt(const char* relative, const char* probe, const char* built) {
    char* base = SDL_GetBasePath();
    if (!base) return built;
    const std::filesystem::path installed = std::filesystem::path(base) / relative;
    SDL_free(base);
    // With an error code, exists reports a failed check as false instead of throwing, so an
    // unreadable folder falls through to the built path.
    std::error_code error;
    if (std::filesystem::exists(installed / probe, error)) return installed.lexically_normal();
    return built;
}

}  // namespace

std::filesystem::path AssetFolder() {
    return InstalledOrBuilt(HILLHOP_INSTALLED_ASSETS, "sprites", HILLHOP_ASSET_DIR);
}

std::filesystem::path CatalogFolder() {
    return InstalledOrBuilt(HILLHOP_INSTALLED_CATALOGS, "de/LC_MESSAGES/hillhop.mo", HILLHOP_CATALOG_DIR);
}

}  // namespace app
