// Rasterises the game's SVG icon into the PNG sizes a desktop's menus and software centres ask for.
// Usage: icon_png ICON.svg OUT_DIR NAME SIZE...   (writes OUT_DIR/SIZExSIZE/apps/NAME.png, as
// the freedesktop icon theme lays them out, for each size)
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: icon_png ICON.svg OUT_DIR NAME SIZE...\n");
        return 2;
    }
    const std::filesystem::path out = argv[2];
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        SDL_RWops* source = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* image = source && size > 0 ? IMG_LoadSizedSVG_RW(source, size, size) : nullptr;
        if (source) SDL_RWclose(source);
        const std::filesystem::path folder =
            out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::string file = (folder / (std::string(argv[3]) + ".png")).string();
        if (!image || error || IMG_SavePNG(image, file.c_str()) != 0) {
            std::fprintf(stderr, "icon_png: cannot write %s: %s\n", file.c_str(),
                         error ? error.message().c_str() : SDL_GetError());
            if (image) SDL_FreeSurface(image);
            return 1;
        }
        SDL_FreeSurface(image);
    }
    return 0;
}
