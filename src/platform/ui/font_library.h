#pragma once

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <vector>

namespace platform {

// The game's one typeface, Andika (packed with the assets as fonts/Andika-Regular.ttf, as in a
// browser page, else found through fontconfig), or DejaVu Sans when Andika is not installed, opened
// once per pixel size and outline width.
class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when no font file was found or it cannot be opened (logged once).
    TTF_Font* Get(int pixelSize, int outline = 0);
    const std::filesystem::path& file() const { return file_; }

    // The file fontconfig matches for the family, when its family really is that one; nothing in a
    // browser page, which has no fontconfig.
    static std::filesystem::path FindFamily(const char* family);

  private:
    struct Entry {
        int pixelSize, outline;
        TTF_Font* font;
    };
    std::filesystem::path file_;
    std::vector<Entry> fonts_;
    bool ttfStarted_ = false;
    bool failed_ = false;
};

}  // namespace platform
