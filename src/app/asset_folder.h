#pragma once

#include <filesystem>

namespace app {

// Where the game's pictures, sounds and levels are: beside the executable as `cmake --install`
// lays them out (PREFIX/share/hillhop/assets for PREFIX/bin/hillhop; Debian's package has
// /usr/share/games/hillhop/assets for /usr/games/hillhop), so an installed game never reaches back
// into the folder it was built from; else the source tree's, for a game run from its build folder.
std::filesystem::path AssetFolder();
// Where the compiled catalogs of the grown-ups' texts are, the same way: PREFIX/share/locale for an
// installed game (one catalog, hillhop.mo, per language among every program's), else the build
// folder's.
std::filesystem::path CatalogFolder();

}  // namespace app
