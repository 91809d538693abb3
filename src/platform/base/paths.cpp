/*
 * Holds the data and asset folders for the whole process, picks a default data folder from the
 * environment and checks resource names. Both folders are empty paths until their setters run, and
 * the getters return references, so a later set shows through a reference taken earlier.
 */
#include "platform/base/paths.h"

#include <cstdlib>

namespace platform {
namespace {

std::filesystem::path& DataPathStorage() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path& AssetPathStorage() {
    static std::filesystem::path path;
    return path;
}

}  // namespace

bool IsPlainRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    // Using <= gives a trailing slash one more, empty part: "a/" yields "a" and then "", which is
    // refused.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            // Unsigned, so bytes of UTF-8 letters, negative where char is signed, are not mistaken
            // for control characters.
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 || c == '\\' || c == ':' || u == 0x7f) return false;
        }
        start = end + 1;
    }
    return true;
}

const std::filesystem::path& PersistentDataPath() { return DataPathStorage(); }

void SetPersistentDataPath(const std::filesystem::path& path) { DataPathStorage() = path; }

std::filesystem::path DefaultDataPath() {
    // A relative XDG_DATA_HOME is ignored, as the XDG convention asks, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "hillhop";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "hillhop";
    }
    return std::filesystem::current_path() / "hillhop-data";
}

const std::filesystem::path& AssetPath() { return AssetPathStorage(); }

void SetAssetPath(const std::filesystem::path& path) { AssetPathStorage() = path; }

}  // namespace platform
