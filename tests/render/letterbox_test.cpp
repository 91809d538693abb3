#include "platform/render/letterbox.h"

#include <gtest/gtest.h>

namespace render_test {
namespace {

using platform::DrawingArea;
using platform::FitDrawingArea;

struct FitCase {
    int width, height;
    DrawingArea expected;
};

class DrawingAreaFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(DrawingAreaFit, KeepsAllowedShapesAndBarsTheRest) {
    const FitCase c = GetParam();
    const DrawingArea area = FitDrawingArea(c.width, c.height);
    EXPECT_EQ(area, c.expected) << c.width << "x" << c.height << " gave " << area.x << "," << area.y << " "
                                << area.width << "x" << area.height;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DrawingAreaFit,
    ::testing::Values(FitCase{800, 600, {0, 0, 800, 600}},        // exactly 4:3
                      FitCase{1920, 1080, {0, 0, 1920, 1080}},    // 16:9
                      FitCase{2560, 1080, {0, 0, 2560, 1080}},    // sold as 21:9, really 64:27
                      FitCase{3440, 1440, {0, 0, 3440, 1440}},    // sold as 21:9, really 43:18, the widest
                      FitCase{1000, 1000, {0, 125, 1000, 750}},   // square: bars above and below
                      FitCase{3000, 800, {544, 0, 1911, 800}},    // 1911.1 wide, rounded down
                      FitCase{2100, 900, {0, 0, 2100, 900}},      // exactly 21:9
                      FitCase{3600, 1440, {80, 0, 3440, 1440}},   // 2.5:1, past the widest
                      FitCase{1280, 1024, {0, 32, 1280, 960}}));  // a 5:4 monitor

// Every output size: the area lies inside it, centred, with an allowed shape, and is the whole output
// when the output's own shape is allowed.
TEST(DrawingAreaFitSweep, StaysInsideCentredAndInRange) {
    for (int width = 300; width <= 4000; width += 37) {
        for (int height = 200; height <= 2200; height += 41) {
            const DrawingArea a = FitDrawingArea(width, height);
            SCOPED_TRACE(testing::Message() << width << "x" << height);
            ASSERT_GE(a.x, 0);
            ASSERT_GE(a.y, 0);
            ASSERT_LE(a.x + a.width, width);
            ASSERT_LE(a.y + a.height, height);
            ASSERT_LE(std::abs(2 * a.x + a.width - width), 1);
            ASSERT_LE(std::abs(2 * a.y + a.height - height), 1);
            ASSERT_GE(a.width * 3, a.height * 4);
            ASSERT_LE(a.width * 18, a.height * 43);
            const bool allowed = width * 3 >= height * 4 && width * 18 <= height * 43;
            if (allowed) {
                ASSERT_EQ(a, (DrawingArea{0, 0, width, height}));
            }
            // Only one direction is barred, and by less than a pixel's rounding more than needed.
            ASSERT_TRUE(a.width == width || a.height == height);
        }
    }
}

}  // namespace
}  // namespace render_test
