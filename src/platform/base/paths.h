#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// True for a plain relative resource name such as "Prefabs/Cars/DogCar3": no absolute path, no
// "..", no empty or "." parts, no backslash or control characters. Names built from stored settings
// pass through this before they are looked up anywhere.
bool IsPlainRelativeName(std::string_view name);

// The application's persistent data folder ($XDG_DATA_HOME/hillhop, ~/.local/share/hillhop or
// --data-dir). Set once at start-up; the engine creates it.
const std::filesystem::path& PersistentDataPath();
void SetPersistentDataPath(const std::filesystem::path& path);

// The default data folder from the environment.
std::filesystem::path DefaultDataPath();

// The folder holding sprites/, sounds/, levels/, animations/.
const std::filesystem::path& AssetPath();
void SetAssetPath(const std::filesystem::path& path);

}  // namespace platform
