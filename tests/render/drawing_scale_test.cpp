// The browser's drawing scale: where a scene's frames ran long the next scene draws fewer pixels,
// where they had plenty of room it draws more, within the screen's pixel ratio, and never on a
// scene's first frames alone.
#include "platform/render/drawing_scale.h"

#include <gtest/gtest.h>

namespace {

using platform::DrawingScale;

// A scene of `frames` frames, each taking `milliseconds` of work, then the next scene's scale.
float AfterAScene(DrawingScale& scale, int frames, float milliseconds) {
    for (int i = 0; i < frames; ++i) scale.FrameWorked(milliseconds);
    return scale.ForNextScene();
}

TEST(DrawingScaleTest, FollowsTheFramesOfEachSceneWithinTheScreensPixelRatio) {
    struct Case {
        const char* what;
        float highest, start, frameMs;
        float expected;
    };
    constexpr float kBudget = DrawingScale::kFrameBudgetMs;
    const Case cases[] = {
        {"twice the budget: a side shrinks by the square root", 2, 1, 2 * kBudget, 0.70f},
        {"within the budget, not with room to grow: stays", 2, 1, 0.9f * kBudget, 1},
        {"plenty of room: one step up", 2, 1, 0.3f * kBudget, 1.25f},
        {"plenty of room at the screen's own ratio: stays there", 1, 1, 0.2f * kBudget, 1},
        {"far too slow: never below half", 2, 1, 20 * kBudget, DrawingScale::kLowest},
        {"the start is kept within the ratio", 1.5f, 3, 0.9f * kBudget, 1.5f},
    };
    for (const Case& c : cases) {
        DrawingScale scale(c.highest, c.start);
        EXPECT_NEAR(AfterAScene(scale, 120, c.frameMs), c.expected, 0.026f) << c.what;
    }
}

TEST(DrawingScaleTest, AShortSceneOrItsSettlingFramesChangeNothing) {
    DrawingScale scale(2, 1);
    // Slow first frames (pictures rasterising) and too few after them to judge by.
    for (std::size_t i = 0; i < DrawingScale::kSettlingFrames; ++i) scale.FrameWorked(300);
    for (std::size_t i = 1; i < DrawingScale::kFramesToJudge; ++i) scale.FrameWorked(3 * DrawingScale::kFrameBudgetMs);
    EXPECT_EQ(scale.ForNextScene(), 1);
    // A long scene whose settling frames were slow but whose play was quick is judged by its play.
    for (std::size_t i = 0; i < DrawingScale::kSettlingFrames; ++i) scale.FrameWorked(300);
    EXPECT_EQ(AfterAScene(scale, 200, 0.9f * DrawingScale::kFrameBudgetMs), 1);
}

TEST(DrawingScaleTest, ASlowTabletSettlesWithinTheBudgetAndStaysThere) {
    // Work grows with the pixels: 30 ms a frame at full scale.
    DrawingScale scale(2, 1);
    float now = scale.scale();
    for (int scene = 0; scene < 6; ++scene) now = AfterAScene(scale, 200, 30 * now * now);
    EXPECT_LE(30 * now * now, DrawingScale::kFrameBudgetMs);
    EXPECT_GT(30 * now * now, DrawingScale::kFrameBudgetMs * 0.6f);
}

}  // namespace
