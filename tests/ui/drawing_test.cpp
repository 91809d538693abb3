#include <gtest/gtest.h>

#include "platform/render/renderer.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace {

using platform::Vector2;

// Draws the canvas into a 480 × 270 software surface (a quarter of the reference size).
class DrawingTest : public ui_testing::UiTest {
  protected:
    DrawingTest() {
        platform::RenderWorld::Of(engine.engine()).SetScreenSize(480, 270);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 270, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<platform::Renderer>(sdl);
    }
    ~DrawingTest() override {
        engine->Destroy(*canvas);
        engine.StepFrames(1);
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void Draw() {
        renderer->Clear({0, 0, 0, 1});
        ui->DrawOverlay(*renderer);
    }
    SDL_Color Pixel(int x, int y) const {
        const Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    int CountPixels(bool (*match)(SDL_Color)) const {
        int count = 0;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) count += match(Pixel(x, y));
        }
        return count;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(DrawingTest, AHeldButtonIsDarkerAndSmaller) {
    auto& button = Element("Button", {960, 540}, {400, 400}).AddComponent<platform::Button>();
    engine.StepFrames(1);
    Draw();  // 100 × 100 pixels from (190, 85)
    EXPECT_EQ(Pixel(191, 135).r, 255);
    EXPECT_EQ(Pixel(240, 135).r, 255);
    EXPECT_EQ(Pixel(188, 135).r, 0);

    Touch(platform::TouchPhase::Began, {960, 540});
    ASSERT_TRUE(button.showsPressed());
    Draw();
    EXPECT_EQ(Pixel(191, 135).r, 0) << "the edge moved in by 2.5 pixels";
    EXPECT_NEAR(Pixel(240, 135).r, 191, 2);
}

TEST_F(DrawingTest, InactiveAndDisabledElementsDrawNothing) {
    auto& hidden = Element("Hidden", {960, 540}, {400, 400});
    hidden.SetActive(false);
    Element("Off", {400, 400}, {200, 200}).GetComponent<platform::Image>()->SetEnabled(false);
    Draw();
    EXPECT_EQ(CountPixels([](SDL_Color c) { return c.r > 0; }), 0);
}

TEST_F(DrawingTest, TextDrawsInItsColourInsideItsRectangle) {
    auto& label = engine->CreateObject("Label", &canvas->transform());
    platform::RectTransform::Of(label).Place({0, 0}, {0, 0}, {960, 540}, {800, 300});
    auto& text = label.AddComponent<platform::Text>();
    text.text = "Hop!";
    text.fontSize = 200;
    text.color = {1, 0, 0, 1};
    text.alignment = platform::TextAlignment::Left;
    Draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < 270; ++y) {
        for (int x = 0; x < 480; ++x) {
            const SDL_Color c = Pixel(x, y);
            if (c.g > 0 || c.b > 0) ++outside;
            if (c.r < 128) continue;
            const bool inRect = x >= 140 && x < 340 && y >= 97 && y < 173;
            ++(inRect ? inside : outside);
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
    // Left-aligned: the first letter starts at the rectangle's left edge.
    bool leftColumnsLit = false;
    for (int y = 97; y < 173; ++y) {
        for (int x = 140; x < 150; ++x) leftColumnsLit |= Pixel(x, y).r > 128;
    }
    EXPECT_TRUE(leftColumnsLit);
}

}  // namespace
