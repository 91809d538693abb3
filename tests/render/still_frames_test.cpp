#include "platform/render/still_frames.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/render/renderer.h"

namespace render_test {
namespace {

using platform::StillFrames;

// What a frame drew, as Renderer::TakePictureHash gives it.
struct Picture {
    std::uint64_t hash = 42;
    void Report(StillFrames& still) const { still.Drawn(hash); }
};

// Draws frames of `picture` for as long as the gate lets it draw, up to `frames` frames; returns how
// many were drawn.
int RunFrames(StillFrames& still, const Picture& picture, int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
        if (!still.ShouldDraw()) continue;
        picture.Report(still);
        ++drawn;
    }
    return drawn;
}

TEST(StillFrames, RestsOnlyAfterEnoughIdenticalFramesThenDrawsAtTheRestingInterval) {
    StillFrames still;
    Picture picture;
    // The first frame has nothing to be identical to.
    EXPECT_EQ(RunFrames(still, picture, StillFrames::kStillFramesBeforeRest),
              StillFrames::kStillFramesBeforeRest);
    EXPECT_FALSE(still.resting());
    EXPECT_EQ(RunFrames(still, picture, 1), 1);
    EXPECT_TRUE(still.resting());
    const int frames = 10 * StillFrames::kRestingDrawInterval;
    EXPECT_EQ(RunFrames(still, picture, frames), 10);
    EXPECT_TRUE(still.resting());
}

TEST(StillFrames, AChangedPictureOrAWakeDrawsEveryFrameAgain) {
    struct Case {
        const char* why;
        void (*disturb)(StillFrames&, Picture&);
    };
    const Case cases[] = {
        {"another picture was drawn", [](StillFrames&, Picture& p) { p.hash ^= 1; }},
        {"an event woke it", [](StillFrames& s, Picture&) { s.Wake(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StillFrames still;
        Picture picture;
        RunFrames(still, picture, 3 * StillFrames::kStillFramesBeforeRest);
        ASSERT_TRUE(still.resting());
        c.disturb(still, picture);
        // Woken, the very next frame draws; a changed picture is seen at the next resting draw.
        RunFrames(still, picture, StillFrames::kRestingDrawInterval);
        EXPECT_FALSE(still.resting());
        EXPECT_EQ(RunFrames(still, picture, 5), 5);
    }
}

// The picture of a frame is what it drew: the same calls give the same picture, and each change a
// player could see gives another.
TEST(PictureHash, TheSameDrawingIsTheSamePictureAndEveryVisibleChangeAnother) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* red = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    SDL_Texture* blue = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    platform::Renderer renderer(sdl);
    struct Frame {
        SDL_Texture* texture = nullptr;
        SDL_FRect rect{10, 10, 8, 8};
        platform::DrawOptions options{};
        SDL_Rect clip{0, 0, 64, 64};
        bool newWords = false;
    };
    const auto draw = [&](const Frame& frame) {
        renderer.Clear(platform::Color{0, 0, 0, 1});
        renderer.SetClip(&frame.clip);
        renderer.DrawTexture(frame.texture, nullptr, frame.rect, frame.options);
        if (frame.newWords) renderer.NoteNewPicture();
        renderer.SetClip(nullptr);
        return renderer.TakePictureHash();
    };
    const Frame still{red};
    const std::uint64_t picture = draw(still);
    EXPECT_EQ(draw(still), picture);
    Frame drift = still;
    drift.rect.x += 0.01f;  // a glide coming to rest, far below a pixel
    EXPECT_EQ(draw(drift), picture);

    struct Change {
        const char* what;
        void (*apply)(Frame&);
    };
    const Change changes[] = {
        {"moved by a pixel", [](Frame& f) { f.rect.x += 1; }},
        {"grown", [](Frame& f) { f.rect.w += 1; }},
        {"another picture", [](Frame& f) { f.texture = nullptr; }},
        {"tinted",
         [](Frame& f) {
             f.options.tint = platform::Color{1, 1, 1, 0.5f};
         }},
        {"turned", [](Frame& f) { f.options.rotation = 5; }},
        {"mirrored", [](Frame& f) { f.options.flipX = true; }},
        {"clipped", [](Frame& f) { f.clip.w = 20; }},
        {"a text's new words", [](Frame& f) { f.newWords = true; }},
    };
    for (const Change& change : changes) {
        Frame changed = still;
        change.apply(changed);
        if (!changed.texture) changed.texture = blue;
        EXPECT_NE(draw(changed), picture) << change.what;
    }
    SDL_DestroyTexture(red);
    SDL_DestroyTexture(blue);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace render_test
