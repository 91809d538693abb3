#include <gtest/gtest.h>

#include "platform/render/sprite.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// With an orthographic camera of size 5 over 240 px, one unit is 24 px.
class RasterSizesTest : public RenderTest {
  protected:
    platform::SpriteRenderer& Drawn(std::string_view sprite, float scale) {
        Start();
        AddCamera({0, 0, -10}, true);
        auto& renderer = AddSprite(sprite, {0, 0, 0});
        renderer.transform().SetLocalScale({scale, scale, 1});
        return renderer;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

TEST_F(RasterSizesTest, ALargePictureIsRasterisedOnceAtItsDrawnSize) {
    // 11 units: 264 × 264 px, past the size where a stand-in would cost as much again.
    auto& renderer = Drawn("Test/Red", 11);
    Frames(12);
    EXPECT_EQ(renderer.sprite()->textureCount(), 1u);
    EXPECT_EQ(renderer.sprite()->rasterBytes(), 264u * 264u * 4u);
    EXPECT_EQ(CountAlongRow(120, 0), 264);
}

TEST_F(RasterSizesTest, ASizeNotDrawnForASecondIsFreed) {
    auto& renderer = Drawn("Test/Wide", 1);
    Frames(12);  // 48 × 12 px: its bucket stand-in, then the settled exact raster
    EXPECT_EQ(renderer.sprite()->textureCount(), 2u);
    renderer.transform().SetLocalScale({1.5f, 1.5f, 1});
    Frames(30);  // 72 × 18 px, in another bucket: a stand-in and an exact raster of its own
    EXPECT_EQ(renderer.sprite()->textureCount(), 4u);
    Frames(40);  // the first size and the second's stand-in have gone undrawn for over a second
    EXPECT_EQ(renderer.sprite()->textureCount(), 1u);
    EXPECT_EQ(renderer.sprite()->rasterBytes(), 72u * 18u * 4u);
    EXPECT_EQ(CountAlongRow(120, 0), 72);
}

TEST_F(RasterSizesTest, ALargePictureStandsInForNearbySizesUntilOneSettles) {
    auto& renderer = Drawn("Test/Red", 11);
    Frame();
    renderer.transform().SetLocalScale({11.25f, 11.25f, 1});  // 270 px, the same bucket as 264 px
    Frames(4);
    EXPECT_EQ(renderer.sprite()->textureCount(), 1u);
    EXPECT_EQ(CountAlongRow(120, 0), 270);
    Frames(8);
    EXPECT_EQ(renderer.sprite()->textureCount(), 2u);
    EXPECT_EQ(CountAlongRow(120, 0), 270);
}

}  // namespace
}  // namespace render_test
