/*
 * Picks the asset folder at run time, with a compiled-in path as the fallback.
 */
#include "app/asset_folder.h"

#include <SDL2/SDL.h>

#include <system_error>

namespace app {

std::filesystem::path AssetFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return HILLHOP_ASSET_DIR;
    const std::filesystem::path installed = std::filesystem::path(base) / HILLHOP_INSTALLED_ASSETS;
    SDL_free(base);
    std::error_code error;
    // The error code makes a folder that cannot be examined count as absent instead of throwing.
    if (std::filesystem::is_directory(installed / "sprites", error)) return installed.lexically_normal();
    return HILLHOP_ASSET_DIR;
}

}  // namespace app
