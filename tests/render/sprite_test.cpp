/*
 * Checks sprites from the size a picture declares to the pixels it puts on screen, and the disk
 * cache that keeps rasters from one start to the next. A sprite is loaded by name through a
 * SpriteCache, measured in world units, and given one texture for each size bucket it has been
 * drawn at. Tests built on RenderTest have to call Start() before they touch the engine, and
 * Frame() before they count textures, since drawing is what makes them. The disk tests work in
 * temporary folders of their own and reach stored rasters through RasterCache, which finds an
 * entry by a hash and a pixel size.
 */
#include "platform/render/sprite.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/render/raster_cache.h"
#include "platform/render/svg_size.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using platform::Sprite;
using platform::SpriteCache;
using platform::Vector2;
using platform::Vector3;

// A usable viewBox wins over width and height, so the first case gives 640 × 480 and not 320 ×
// 240. A viewBox of zero size falls back to the attributes, stroke-width must not be mistaken for
// width, and a document that declares no size gives nullopt rather than a zero size.
TEST(SvgNaturalSize, ReadsTheViewBoxElseWidthAndHeight) {
    struct Case {
        const char* document;
        std::optional<Vector2> size;
    };
    const Case cases[] = {
        {R"(<svg xmlns="x" width="320" height="240" viewBox="0 0 640 480">)", Vector2{640, 480}},
        {R"(<?xml version="1.0"?><svg viewBox='10,20, 300 150'>)", Vector2{300, 150}},
        {R"(<svg width="120px" height="80px">)", Vector2{120, 80}},
        {R"(<svg stroke-width="5" width="50" height="40">)", Vector2{50, 40}},
        {R"(<svg viewBox="0 0 0 0" width="7" height="9">)", Vector2{7, 9}},
        {R"(<svg xmlns="x">)", std::nullopt},
        {"plain text", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::SvgNaturalSize(c.document), c.size) << c.document;
}

// Rounding sizes up to buckets lets nearby sizes share a raster, and a bucket at least as large as
// the request means the picture is not enlarged when drawn. The upper bound limits the waste: a
// request for 20 pixels may get at most 20 * 1.2 + 8 = 32. The step of 0.7 also tries fractional
// sizes.
TEST(SpriteSizeBucket, NeverSmallerAndCoarserAsItGrows) {
    int previous = 0;
    for (float pixels = 1; pixels < 3000; pixels += 0.7f) {
        const int bucket = Sprite::SizeBucket(pixels);
        EXPECT_GE(bucket, pixels);
        EXPECT_GE(bucket, previous);
        EXPECT_LE(bucket, pixels * 1.2f + 8) << pixels;
        previous = bucket;
    }
    // Even a sprite scaled to nothing gets a bucket of one pixel, as a texture cannot have a side
    // of zero.
    EXPECT_EQ(Sprite::SizeBucket(0), 1);
}

TEST_F(RenderTest, SpriteKnowsItsNaturalSizeInWorldUnits) {
    Start();
    auto sprite = SpriteCache::Of(*engine).Load("Test/Wide");
    ASSERT_TRUE(sprite);
    // 200 × 50 pixels make 2 × 0.5 units, so 100 pixels go to one world unit.
    EXPECT_EQ(sprite->pixelSize(), (Vector2{200, 50}));
    EXPECT_EQ(sprite->worldSize(), (Vector2{2, 0.5f}));
    // Loading the same name again gives the very same object, so all its users share one set of
    // textures.
    EXPECT_EQ(SpriteCache::Of(*engine).Load("Test/Wide"), sprite);
}

TEST_F(RenderTest, BoundsFollowScalePivotAndRotation) {
    Start();
    auto& renderer = AddSprite("Test/Wide", {3, 1, 2});
    // The picture is 2 × 0.5 units, so a scale of 2 makes it 4 × 1, still centred on its position
    // with the default pivot.
    renderer.transform().SetLocalScale({2, 2, 1});
    platform::Bounds b = renderer.bounds();
    EXPECT_EQ(b.center, (Vector3{3, 1, 2}));
    EXPECT_NEAR(b.size.x, 4, 1e-5);
    EXPECT_NEAR(b.size.y, 1, 1e-5);

    // With the pivot at the lower left corner the position marks that corner, and the centre moves
    // by half the drawn size: 3 + 4 / 2 = 5 across and 1 + 1 / 2 = 1.5 up.
    renderer.pivot = {0, 0};
    b = renderer.bounds();
    EXPECT_NEAR(b.center.x, 5, 1e-5);
    EXPECT_NEAR(b.center.y, 1.5f, 1e-5);

    // The pivot goes back to the middle first, so that only the rotation is measured. A quarter
    // turn swaps the sides of the box, from 4 × 1 to 1 × 4.
    renderer.pivot = {0.5f, 0.5f};
    renderer.transform().SetLocalRotation(90);
    b = renderer.bounds();
    EXPECT_NEAR(b.size.x, 1, 1e-4);
    EXPECT_NEAR(b.size.y, 4, 1e-4);

    renderer.transform().SetLocalRotation(0);
    // A negative scale mirrors the picture, but its sizes must stay positive, or tests for overlap
    // and visibility that use them would break.
    renderer.transform().SetLocalScale({-2, 2, 1});
    EXPECT_NEAR(renderer.bounds().size.x, 4, 1e-5);
    EXPECT_EQ(renderer.drawnSize(), (Vector2{4, 1}));
}

// Two renderers ask for the same missing picture over three frames, yet one log line is allowed,
// so the failed lookup has to be remembered by name and not tried anew for each renderer or frame.
TEST_F(RenderTest, MissingSpriteLogsOnceAndDrawsNothing) {
    Start();
    AddCamera({0, 0, -10});
    auto& first = AddSprite("Test/NoSuchPicture", {0, 0, 0});
    AddSprite("Test/NoSuchPicture", {1, 0, 0});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(first.sprite());
    EXPECT_EQ(log.Matching("Test/NoSuchPicture").size(), 1u);
    EXPECT_EQ(first.bounds().size, (Vector3{}));
    // The middle of the 320 × 240 output, where the first sprite would appear, still shows the
    // black background.
    EXPECT_EQ(PixelAt(160, 120).r, 0);
}

TEST_F(RenderTest, ZoomingWithinABucketReusesTheTexture) {
    Start();
    auto& camera = AddCamera({0, 0, -10});
    auto& renderer = AddSprite("Test/Red", {0, 0, 0});
    Frame();
    EXPECT_EQ(renderer.sprite()->textureCount(), 1u);
    // Moving back from 10 to 10.05 units shrinks the picture by about 0.5 %, which stays within
    // the bucket.
    camera.transform().SetLocalPosition({0, 0, -10.05f});
    Frame();
    EXPECT_EQ(renderer.sprite()->textureCount(), 1u);
    // At 4 units instead of 10 the picture is 2.5 times as large and needs a new raster. The count
    // of two shows that the earlier texture is kept beside it.
    camera.transform().SetLocalPosition({0, 0, -4});
    Frame();
    EXPECT_EQ(renderer.sprite()->textureCount(), 2u);
}

TEST_F(RenderTest, ReleaseUnusedResourcesFreesOnlyUnreferencedSprites) {
    Start();
    AddCamera({0, 0, -10});
    auto& kept = AddSprite("Test/Red", {-1, 0, 0});
    auto& dropped = AddSprite("Test/Blue", {1, 0, 0});
    Frame();
    auto& cache = SpriteCache::Of(*engine);
    EXPECT_EQ(cache.spriteCount(), 2u);
    EXPECT_EQ(cache.textureCount(), 2u);

    // A weak pointer watches the sprite without counting as a user; a handle held here would keep
    // it from being released.
    std::weak_ptr<Sprite> blue = dropped.sprite();
    dropped.SetSprite(platform::SpriteHandle{});
    engine->ReleaseUnusedResources();
    EXPECT_EQ(cache.spriteCount(), 1u);
    EXPECT_EQ(cache.textureCount(), 1u);
    EXPECT_TRUE(blue.expired());
    EXPECT_TRUE(kept.sprite());
}

// A bitmap has no view box, so its pixels are its natural size: 30 × 20 pixels at 100 to the unit
// give 0.3 × 0.2 units.
TEST(PngSprite, UsesItsPixelSize) {
    testing_support::TempDir data;
    platform::Engine other(platform::EngineConfig{data.path() / "data", data.path() / "assets", 1});
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 0, 0, 255, 255));
    std::filesystem::create_directories(data.path() / "assets/sprites/Test");
    ASSERT_EQ(IMG_SavePNG(image, (data.path() / "assets/sprites/Test/Dot.png").c_str()), 0);
    SDL_FreeSurface(image);
    auto sprite = SpriteCache::Of(other).Load("Test/Dot");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->isVector());
    EXPECT_EQ(sprite->worldSize(), (Vector2{0.3f, 0.2f}));
}

TEST(SpriteDiskCache, StoresRastersAndReadsThemBackOnALaterStart) {
    testing_support::TempDir data;
    testing_support::LogRecorder log;
    const auto assets = data.path() / "assets";
    std::filesystem::create_directories(assets / "sprites/Test");
    // Left half opaque red, right half clear.
    std::ofstream(assets / "sprites/Test/Half.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><rect width="20" height="20" fill="#f00"/></svg>)";
    platform::Engine engine(platform::EngineConfig{data.path() / "data", assets, 1});
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    const auto folder = data.path() / "cache";
    // Draws the texture over solid blue and reads one pixel from the middle row. A clear part of
    // the picture therefore reads as blue, which tells it apart from a part that was drawn.
    auto pixelOf = [&](SDL_Texture* texture, int x) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
        SDL_RenderClear(renderer);
        SDL_Rect whole{0, 0, 40, 20};
        SDL_RenderCopy(renderer, texture, nullptr, &whole);
        Uint8 rgba[4];
        SDL_Rect one{x, 10, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        return SDL_Color{rgba[0], rgba[1], rgba[2], rgba[3]};
    };
    {
        // This cache ends with the block, as at the end of a run, so the later one can share the
        // picture only through the folder.
        SpriteCache cache(engine.resources());
        cache.SetDiskCacheFolder(folder);
        auto sprite = cache.Load("Test/Half");
        ASSERT_NE(sprite->TextureFor(renderer, 40, 20), nullptr);
    }
    const auto hash = platform::RasterCache::HashFile(assets / "sprites/Test/Half.svg");
    // The request for 40 × 20 is stored as 40 × 24, because the entry carries the bucket size and
    // not the size asked for.
    const auto entry = platform::RasterCache(folder).EntryFile(hash, 40, 24);
    ASSERT_TRUE(std::filesystem::exists(entry));

    // A later start reads the stored picture: a green one put in its place shows it is not redrawn.
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 40, 24, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    SDL_Rect clearHalf{20, 0, 20, 24};
    SDL_FillRect(green, &clearHalf, SDL_MapRGBA(green->format, 0, 0, 0, 0));
    // The same hash and size lead to the same entry, so this replaces the red picture.
    platform::RasterCache(folder).Store(hash, green);
    SDL_FreeSurface(green);
    SpriteCache later(engine.resources());
    later.SetDiskCacheFolder(folder);
    auto sprite = later.Load("Test/Half");
    SDL_Texture* texture = sprite->TextureFor(renderer, 40, 20);
    const SDL_Color left = pixelOf(texture, 5), right = pixelOf(texture, 35);
    // Rasterising the SVG again would give red here, with no green at all.
    EXPECT_EQ(left.g, 255);
    EXPECT_EQ(right.b, 255) << "the clear half stays clear";
    // Textures have to go before their renderer: SDL_DestroyRenderer frees those still left, and
    // destroying them afterwards would touch freed memory.
    later.DestroyTextures();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    EXPECT_TRUE(log.Matching("Sprite cache").empty());
}

TEST(SpriteDiskCache, KeepsFlatPicturesCompactAndReadsThemBackExactly) {
    testing_support::TempDir folder;
    platform::RasterCache cache(folder.path());
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 256, 128, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 40, 160, 230, 255));
    const SDL_Rect spot{100, 20, 30, 60};
    // The half-transparent spot makes sure that alpha, and colours under partial alpha, survive
    // unchanged.
    SDL_FillRect(picture, &spot, SDL_MapRGBA(picture->format, 250, 200, 0, 128));
    cache.Store(7, picture);
    // The raw pixels take 131072 bytes, so the file has to stay under 2621.
    EXPECT_LT(std::filesystem::file_size(cache.EntryFile(7, 256, 128)), 256u * 128u * 4u / 50u);
    SDL_Surface* back = cache.Load(7, 256, 128);
    ASSERT_NE(back, nullptr);
    // One comparison covers the whole picture because rows of 256 pixels at 4 bytes each have no
    // padding between them.
    EXPECT_EQ(std::memcmp(back->pixels, picture->pixels, 256u * 128u * 4u), 0);
    EXPECT_EQ(cache.Load(7, 256, 64), nullptr) << "another size is another entry";
    SDL_FreeSurface(back);
    SDL_FreeSurface(picture);
}

// A file cut short by a full disk, or damaged, costs only its rasterising again.
TEST(SpriteDiskCache, AnEntryThatDoesNotReadBackWholeCountsAsMissing) {
    testing_support::TempDir folder;
    platform::RasterCache cache(folder.path());
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 10, 20, 30, 255));
    cache.Store(9, picture);
    SDL_FreeSurface(picture);
    const auto entry = cache.EntryFile(9, 64, 64);
    std::string whole;
    {
        std::ifstream in(entry, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The cases below cut and alter bytes at fixed places, so the file must be long enough for
    // them to fall inside it.
    ASSERT_GT(whole.size(), 16u);
    std::string flipped = whole;
    // Changes a single byte past the middle and leaves the length as it was, so the size of the
    // file alone cannot reveal the damage.
    flipped[flipped.size() / 2 + 6] ^= 0x5a;
    std::string otherSize = whole;
    otherSize[4] = 32;
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"header only", whole.substr(0, 12)},
        {"not ours", "BM" + whole.substr(2)},
        {"another size in the header", otherSize},
        {"damaged pixels", flipped},
        {"trailing bytes", whole + std::string(1u << 16, 'x')},
    };
    for (const auto& [name, content] : cases) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before Load reads it. Truncating removes what is left of a longer case before it.
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << content;
        EXPECT_EQ(cache.Load(9, 64, 64), nullptr) << name;
    }
}

// SDL_image rounds a scaled size up, here to 1729 × 937: the sliver past the picture is cut off, not
// squeezed in, so an opaque picture stays opaque to its last pixel and tiles side by side leave no seam.
TEST(SpriteRaster, APictureDrawnAtAScaleThatRoundsUpStaysWholeToItsEdges) {
    testing_support::TempDir data;
    const auto assets = data.path() / "assets";
    std::filesystem::create_directories(assets / "sprites/Test");
    std::ofstream(assets / "sprites/Test/Tile.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2400 1300"><rect width="2400" height="1300" fill="#555"/></svg>)";
    platform::Engine engine(platform::EngineConfig{data.path() / "data", assets, 1});
    auto sprite = SpriteCache::Of(engine).Load("Test/Tile");
    ASSERT_TRUE(sprite);
    // The scale is 1728 / 2400 = 0.72, and 1300 * 0.72 is 936, so both sides fit the picture's
    // shape exactly and any clear edge would come from rounding alone.
    SDL_Surface* raster = sprite->ExactSurfaceFor(1728, 936, 1);
    ASSERT_NE(raster, nullptr);
    ASSERT_EQ(raster->w, 1728);
    ASSERT_EQ(raster->h, 936);
    // RGBA32 fixes the order of the bytes on every platform, which puts alpha in the fourth byte
    // of each pixel.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(pixels, nullptr);
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const Uint8*>(pixels->pixels)[y * pixels->pitch + x * 4 + 3];
    };
    EXPECT_EQ(alphaAt(1727, 468), 255) << "the right edge";
    EXPECT_EQ(alphaAt(864, 935), 255) << "the bottom edge";
    SDL_FreeSurface(pixels);
}

TEST(SpriteDiskCache, TrimmingRemovesThePicturesUsedLongestAgoAndHalfWrittenFiles) {
    testing_support::TempDir folder;
    platform::RasterCache cache(folder.path());
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    const std::uint64_t hashes[] = {1, 2, 3};
    const auto now = std::filesystem::file_time_type::clock::now();
    for (int i = 0; i < 3; ++i) {
        cache.Store(hashes[i], picture);
        // The entries are dated 3, 2 and 1 hours back, as files written within one test would be
        // too close in time to put in order.
        std::filesystem::last_write_time(cache.EntryFile(hashes[i], 16, 16), now - std::chrono::hours(3 - i));
    }
    std::ofstream(folder.path() / "crashed.raster.part") << "half";
    std::ofstream(folder.path() / "0123456789abcdef-16x16.bmp") << "an earlier version's picture";
    // Reading the oldest marks it used.
    SDL_FreeSurface(cache.Load(1, 16, 16));
    const auto entryBytes = std::filesystem::file_size(cache.EntryFile(1, 16, 16));

    // Entry 1 was the oldest until it was read, so entry 2 is now the one to go. All three hold
    // the same picture, so entries 1 and 3 fill the limit exactly and leave no room for the two
    // stray files.
    cache.TrimTo(2 * entryBytes);
    EXPECT_TRUE(std::filesystem::exists(cache.EntryFile(1, 16, 16)));
    EXPECT_FALSE(std::filesystem::exists(cache.EntryFile(2, 16, 16)));
    EXPECT_TRUE(std::filesystem::exists(cache.EntryFile(3, 16, 16)));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "crashed.raster.part"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "0123456789abcdef-16x16.bmp"));
    SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace render_test
