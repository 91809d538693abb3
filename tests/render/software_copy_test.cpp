#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "log_recorder.h"
#include "platform/render/raster_jobs.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "temp_dir.h"

namespace {

constexpr int kOutputWidth = 200, kOutputHeight = 120;
constexpr int kCell = 12;  // source pixels of one colour block of the picture

// A software renderer drawing on a surface of its own, as a page without WebGL draws.
struct SoftwareOutput {
    SoftwareOutput()
        : surface(
              SDL_CreateRGBSurfaceWithFormat(0, kOutputWidth, kOutputHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareOutput() {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    Uint32 At(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    SDL_Surface* surface;
    SDL_Renderer* sdl;
};

// An opaque picture of blocks, each of its own colour, so that a part copied from the wrong place
// shows as another colour.
constexpr int kPictureWidth = 300, kPictureHeight = 160;
Uint32 BlockColour(int x, int y) {
    const auto bx = static_cast<Uint32>(x / kCell), by = static_cast<Uint32>(y / kCell);
    return 0xff000000u | ((bx * 37u) & 0xffu) << 16 | ((by * 53u) & 0xffu) << 8 | ((bx + by) * 29u & 0xffu);
}
SDL_Texture* BlockPicture(SDL_Renderer* renderer, SDL_BlendMode blending) {
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, kPictureWidth, kPictureHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kPictureHeight; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < kPictureWidth; ++x) row[x] = BlockColour(x, y);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_SetTextureBlendMode(texture, blending);
    SDL_FreeSurface(pixels);
    return texture;
}

struct CopyCase {
    const char* why;
    SDL_FRect rect;
    bool partOfThePicture;  // a source rectangle rather than the whole picture
    SDL_BlendMode blending;
};

class SoftwareCopy : public ::testing::TestWithParam<CopyCase> {};

// The game's copy of a scaled picture that lies partly outside the output copies only the part that
// shows: each pixel must show the picture within a source pixel of where the whole copy puts it, and
// nothing may land outside the rectangle.
TEST_P(SoftwareCopy, ShowsThePictureWhereTheWholeCopyWould) {
    const CopyCase& c = GetParam();
    SoftwareOutput game;
    SDL_Texture* picture = BlockPicture(game.sdl, c.blending);
    const SDL_Rect from =
        c.partOfThePicture ? SDL_Rect{30, 20, 200, 120} : SDL_Rect{0, 0, kPictureWidth, kPictureHeight};
    platform::Renderer renderer(game.sdl);
    ASSERT_TRUE(renderer.software());
    renderer.Clear(platform::Color{0, 0, 0, 1});
    renderer.DrawTexture(picture, c.partOfThePicture ? &from : nullptr, c.rect);
    SDL_RenderFlush(game.sdl);

    // The software renderer places a copy on whole pixels.
    const SDL_Rect to{static_cast<int>(c.rect.x), static_cast<int>(c.rect.y), static_cast<int>(c.rect.w),
                      static_cast<int>(c.rect.h)};
    const float across = static_cast<float>(from.w) / to.w, down = static_cast<float>(from.h) / to.h;
    const Uint32 clear = SDL_MapRGB(game.surface->format, 0, 0, 0);
    int wrong = 0;
    for (int y = 0; y < kOutputHeight; ++y) {
        for (int x = 0; x < kOutputWidth; ++x) {
            const float sx = from.x + (x + 0.5f - to.x) * across, sy = from.y + (y + 0.5f - to.y) * down;
            const bool inside = sx >= from.x && sx < from.x + from.w && sy >= from.y && sy < from.y + from.h;
            const bool nearTheEdge = sx > from.x - across && sx < from.x + from.w + across &&
                                     sy > from.y - down && sy < from.y + from.h + down;
            const Uint32 shown = game.At(x, y);
            bool right = shown == clear ? !inside || nearTheEdge : false;
            for (int dy = -1; dy <= 1 && !right && nearTheEdge; ++dy) {
                for (int dx = -1; dx <= 1 && !right; ++dx) {
                    const int px = static_cast<int>(std::floor(sx)) + dx,
                              py = static_cast<int>(std::floor(sy)) + dy;
                    right = px >= from.x && px < from.x + from.w && py >= from.y && py < from.y + from.h &&
                            BlockColour(px, py) == shown;
                }
            }
            if (!right && wrong++ < 3)
                ADD_FAILURE() << c.why << ": (" << x << ", " << y << ") shows " << std::hex << shown;
        }
    }
    EXPECT_EQ(wrong, 0) << c.why;
    SDL_DestroyTexture(picture);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareCopy,
    ::testing::Values(
        CopyCase{"wider than the output, out on both sides",
                 {-157.5f, -20.3f, 517.f, 275.f},
                 false,
                 SDL_BLENDMODE_NONE},
        CopyCase{"out at the left only", {-90.f, 10.f, 450.f, 96.f}, false, SDL_BLENDMODE_NONE},
        CopyCase{"out at the bottom right", {120.4f, 70.6f, 180.f, 95.f}, false, SDL_BLENDMODE_NONE},
        CopyCase{"inside the output", {10.f, 10.f, 170.f, 95.f}, false, SDL_BLENDMODE_NONE},
        CopyCase{
            "a part of the picture, out at the top", {-31.f, -44.f, 390.f, 230.f}, true, SDL_BLENDMODE_NONE},
        CopyCase{"a blended picture, out on both sides",
                 {-157.5f, -20.3f, 517.f, 275.f},
                 false,
                 SDL_BLENDMODE_BLEND}));

// Where rasters of a new size are made in the frame that orders them (a page without worker threads),
// a sprite that stands in with another size orders the new one only when its last rasterising says
// the new size fits in a frame; else the stand-in serves, and the frame is not stalled.
TEST(SpriteInTheFrame, OrdersANewSizeOnlyWhenItFitsInAFrame) {
    testing_support::TempDir data;
    testing_support::LogRecorder log;
    const auto assets = data.path() / "assets";
    std::filesystem::create_directories(assets / "sprites/Test");
    std::ofstream(assets / "sprites/Test/Hill.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200"><circle cx="200" cy="200" r="190" fill="#3a3"/></svg>)";
    SoftwareOutput output;
    for (const float spareMs : {0.f, 1e6f}) {
        platform::Engine engine(platform::EngineConfig{data.path() / "data", assets, 1});
        platform::SpriteCache& cache = platform::SpriteCache::Of(engine);
        platform::RasterJobs& jobs = cache.rasterJobs();
        jobs.inBackground = true;
        jobs.inTheFrame = true;
        jobs.longestInAFrameMs = spareMs;
        auto sprite = cache.Load("Test/Hill");
        ASSERT_TRUE(sprite);
        ASSERT_NE(sprite->TextureFor(output.sdl, 200, 100), nullptr) << "the first size is made at once";
        ASSERT_NE(sprite->TextureFor(output.sdl, 800, 400), nullptr) << "the stand-in serves meanwhile";
        jobs.FinishAll();
        EXPECT_EQ(sprite->textureCount(), spareMs > 0 ? 2u : 1u) << "with " << spareMs << " ms to spare";
        sprite->DestroyTextures();
    }
    EXPECT_TRUE(log.Matching("Sprite").empty());
}

// A picture that fills its view box is drawn without blending at any size, though its last column
// or row lies only partly under the view box at most sizes, and is then whole to its edges; one with
// a hole, or clear along an edge, stays blended.
TEST(SpriteRaster, APictureThatFillsItsViewBoxIsOpaqueAtOddSizes) {
    testing_support::TempDir data;
    const auto write = [&](const char* name, const char* shape) {
        std::ofstream(data.path() / name)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 170">)" << shape << "</svg>";
        return data.path() / name;
    };
    const auto full = write("Full.svg", R"(<rect width="300" height="170" fill="#48c"/>)");
    const auto holed = write(
        "Holed.svg", R"(<path d="M0 0H300V170H0ZM100 60h40v40h-40Z" fill-rule="evenodd" fill="#48c"/>)");
    const auto margin = write("Margin.svg", R"(<rect width="296" height="170" fill="#48c"/>)");
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{301, 171}, {1023, 577}, {157, 89}}) {
        const platform::MadeRaster made = platform::MakeRaster({full, true, width, height, 0}, nullptr);
        ASSERT_TRUE(made.surface);
        EXPECT_TRUE(made.opaque) << width << " x " << height;
        const SDL_Surface* s = made.surface.get();
        const auto alphaAt = [&](int x, int y) {
            return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] >> 24;
        };
        EXPECT_EQ(alphaAt(s->w - 1, s->h / 2), 255u) << "the right edge, " << width << " x " << height;
        EXPECT_EQ(alphaAt(s->w / 2, s->h - 1), 255u) << "the bottom edge, " << width << " x " << height;
        EXPECT_FALSE(platform::MakeRaster({holed, true, width, height, 0}, nullptr).opaque) << "with a hole";
        EXPECT_FALSE(platform::MakeRaster({margin, true, width, height, 0}, nullptr).opaque)
            << "clear at the right";
    }
}

}  // namespace
