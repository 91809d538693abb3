#include "platform/render/still_frames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace render_test {
namespace {

using platform::StillFrames;

// A 4 × 3 picture of 32-bit pixels whose rows are padded to 20 bytes, as surfaces are.
struct Picture {
    static constexpr int kWidth = 4, kHeight = 3, kPitch = 20;
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kPitch * kHeight, 0);
    void Report(StillFrames& still) const { still.Drawn(bytes.data(), kWidth * 4, kHeight, kPitch); }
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
        {"a pixel in the last row changed",
         [](StillFrames&, Picture& p) { p.bytes[2 * Picture::kPitch + Picture::kWidth * 4 - 1] ^= 1; }},
        {"a pixel in the first row changed", [](StillFrames&, Picture& p) { p.bytes[0] ^= 0x80; }},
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

TEST(StillFrames, PaddingBetweenRowsIsNotPartOfThePicture) {
    StillFrames still;
    Picture picture;
    for (int i = 0; i <= StillFrames::kStillFramesBeforeRest; ++i) {
        picture.bytes[Picture::kWidth * 4] = static_cast<std::uint8_t>(i);  // first row's padding
        ASSERT_TRUE(still.ShouldDraw());
        picture.Report(still);
    }
    EXPECT_TRUE(still.resting());
}

TEST(StillFrames, APictureOfAnotherSizeIsAChange) {
    StillFrames still;
    Picture picture;
    RunFrames(still, picture, 2 * StillFrames::kStillFramesBeforeRest);
    ASSERT_TRUE(still.resting());
    while (!still.ShouldDraw()) {
    }
    still.Drawn(picture.bytes.data(), Picture::kWidth * 4, Picture::kHeight - 1, Picture::kPitch);
    EXPECT_FALSE(still.resting());
}

}  // namespace
}  // namespace render_test
