/*
 * Looks up object templates in a map and asset files on disk, refusing any path that
 * IsPlainRelativeName rejects before touching either. Registration throws on a bad or repeated
 * path, while the lookups treat a bad one as not found.
 */
#include "platform/scene/resources.h"

#include <cassert>
#include <stdexcept>

#include "platform/base/paths.h"

namespace platform {

void Resources::RegisterTemplate(std::string path, TemplateFactory factory) {
    if (!IsPlainRelativeName(path)) throw std::invalid_argument("template path is not a plain name: " + path);
    const bool added = templates_.emplace(std::move(path), std::move(factory)).second;
    // emplace leaves an existing entry as it was, so the first factory stays registered when this
    // throws.
    if (!added) throw std::logic_error("template registered twice");
}

const TemplateFactory* Resources::FindTemplate(std::string_view path) const {
    if (!IsPlainRelativeName(path)) return nullptr;
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
}

std::optional<std::filesystem::path> Resources::FindSpriteFile(std::string_view path) const {
    if (!IsPlainRelativeName(path)) return std::nullopt;
    for (const char* extension : {".svg", ".png"}) {
        std::filesystem::path file = AssetPath() / "sprites" / (std::string(path) + extension);
        // With an error_code, a failed file check reads as false instead of throwing, so the
        // search moves on to .png.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::FindAsset(std::string_view folder, std::string_view name) const {
    if (!IsPlainRelativeName(folder) || !IsPlainRelativeName(name)) return std::nullopt;
    std::filesystem::path file = AssetPath() / folder / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

}  // namespace platform
