#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Engine;
class SceneObject;

// Builds one copy of an object template ("Prefabs/...") as a root object and returns it.
using TemplateFactory = std::function<SceneObject&(Engine&)>;

// Resources by path. Templates are registered factories; sprites and other files live under the
// asset folder. Every path is checked to be a plain relative name before it is looked up, because
// some are built from stored settings.
class Resources {
public:
    // Registering the same path twice is a programming error.
    void RegisterTemplate(std::string path, TemplateFactory factory);
    const TemplateFactory* FindTemplate(std::string_view path) const;
    bool HasTemplate(std::string_view path) const { return FindTemplate(path) != nullptr; }

    // assets/sprites/<path>.svg, else .png; nothing when neither exists or the path is not plain.
    std::optional<std::filesystem::path> FindSpriteFile(std::string_view path) const;
    // assets/<folder>/<name>; nothing when the name is not plain or the file does not exist.
    std::optional<std::filesystem::path> FindAsset(std::string_view folder, std::string_view name) const;

private:
    std::map<std::string, TemplateFactory, std::less<>> templates_;
};

}  // namespace platform
