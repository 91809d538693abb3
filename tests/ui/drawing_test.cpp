/*
 * Checks what the UI really paints by drawing the canvas into a memory surface and reading single
 * pixels back. A test builds elements in canvas units, steps frames where layout, input or a slide
 * has to advance, calls Draw, then probes pixels just inside and just outside the edges it
 * expects. The surface, the SDL renderer and the platform renderer form a chain in which each is
 * built on the one before, so they are set up in that order and released in reverse.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace {

using platform::Color;
using platform::Vector2;

// Draws the canvas into a 480 × 270 software surface (a quarter of the reference size).
class DrawingTest : public ui_testing::UiTest {
  protected:
    DrawingTest() {
        // The scale becomes 270 / 1080 = 0.25, so the canvas point (x, y) lands on pixel (x / 4,
        // 270 - y / 4). The size must match the surface's for the probes to hold.
        platform::RenderWorld::Of(engine.engine()).SetScreenSize(480, 270);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 270, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<platform::Renderer>(sdl);
    }
    // The canvas goes first, while the renderer still exists, then the platform renderer, which
    // was built on sdl, then sdl, which draws into the surface. The body runs before the base
    // class's engine is destroyed, so the engine can still step a frame here.
    ~DrawingTest() override {
        engine->Destroy(*canvas);
        engine.StepFrames(1);
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // No frame is stepped here, so a test whose layout, input or animation has to move on steps
    // the engine before it draws. Clearing to black keeps one picture from showing through in the
    // next.
    void Draw() {
        renderer->Clear({0, 0, 0, 1});
        ui->DrawOverlay(*renderer);
    }
    SDL_Color Pixel(int x, int y) const {
        // The pitch is the length of a row in bytes and may include padding, so it is divided by
        // the 4 bytes of a pixel rather than replaced by the width.
        const Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // A paged view of `size` centred at `centre` (from its parent's bottom-left corner), one page per
    // colour, each page filled with its colour.
    platform::PagedScrollView& PagedView(const char* name, Vector2 centre, Vector2 size,
                                         std::initializer_list<Color> colours,
                                         platform::SceneObject* parent = nullptr) {
        auto& object = Element(name, centre, size, parent);
        // A fully transparent view leaves black wherever no page is drawn, so a probe cannot
        // mistake the view's own image for a page.
        object.GetComponent<platform::Image>()->color = {0, 0, 0, 0};
        auto& view = object.AddComponent<platform::PagedScrollView>();
        auto& content = engine->CreateObject("Content", &object.transform());
        view.content = &platform::RectTransform::Of(content);
        int i = 0;
        for (const Color colour : colours) {
            // Pages are given no place or size of their own: the view lays them side by side at
            // its own size, which is why tests step a frame before they draw.
            auto& page = engine->CreateObject("Page" + std::to_string(i++), &content.transform());
            platform::RectTransform::Of(page);
            page.AddComponent<platform::Image>().color = colour;
        }
        return view;
    }
    struct Probe {
        int x, y;
        SDL_Color expected;
    };
    // Colours must match exactly in red, green and blue; alpha is not compared. A wrong probe does
    // not stop the loop, so one run reports all the wrong pixels of a picture.
    void ExpectPixels(const std::vector<Probe>& probes, const char* when) const {
        for (const Probe& probe : probes) {
            const SDL_Color c = Pixel(probe.x, probe.y);
            EXPECT_TRUE(c.r == probe.expected.r && c.g == probe.expected.g && c.b == probe.expected.b)
                << when << ": pixel (" << probe.x << ", " << probe.y << ") is " << int(c.r) << " " << int(c.g)
                << " " << int(c.b);
        }
    }
    // Takes a plain function pointer, so the lambda passed in must capture nothing.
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
    // The pressed tint is about three quarters of white: 0.75 × 255 ≈ 191. The 2.5 pixels lost on
    // each side leave 95 of 100, a scale of 0.95.
    EXPECT_NEAR(Pixel(240, 135).r, 191, 2);
}

TEST_F(DrawingTest, InactiveAndDisabledElementsDrawNothing) {
    auto& hidden = Element("Hidden", {960, 540}, {400, 400});
    hidden.SetActive(false);
    Element("Off", {400, 400}, {200, 200}).GetComponent<platform::Image>()->SetEnabled(false);
    Draw();
    // An element is white until it is recoloured, so anything drawn by either one would show up in
    // the red channel.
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
            // The text is pure red, so green or blue is wrong wherever it appears and is counted
            // as outside even within the rectangle.
            if (c.g > 0 || c.b > 0) ++outside;
            // Faint edge pixels of the letters are skipped, so only clearly lit ones count for
            // either side.
            if (c.r < 128) continue;
            // The rectangle is 800 / 4 = 200 pixels wide and 300 / 4 = 75 high around (240, 135),
            // so it spans 97.5..172.5 downwards; the bounds are rounded outwards to whole pixels.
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

constexpr SDL_Color kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kWhite{255, 255, 255, 255};

// The view covers pixels 140..339 × 60..209; its page 1 would lie at 340..539 and page 0, once the
// view has moved on, at -60..139.
TEST_F(DrawingTest, APagedViewShowsItsPagesOnlyInsideItself) {
    auto& view = PagedView("Levels", {960, 540}, {800, 600}, {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    engine.StepFrames(1);
    Draw();
    // The pairs 339 and 340, and the rows 59 and 210, sit on either side of the view's edges, so a
    // clip that is off by one pixel fails.
    ExpectPixels({{240, 135, kRed},
                  {339, 135, kRed},
                  {340, 135, kBlack},
                  {420, 135, kBlack},
                  {139, 135, kBlack},
                  {240, 59, kBlack},
                  {240, 210, kBlack}},
                 "on page 0");

    view.GoToPage(1);
    engine.StepFrames(7);  // half-way through the slide
    // Without this check a shorter slide would already have ended, and the probes below would fail
    // for a reason that is hard to see.
    ASSERT_TRUE(view.isSnapping());
    Draw();
    ExpectPixels(
        {{141, 135, kRed}, {338, 135, kGreen}, {139, 135, kBlack}, {340, 135, kBlack}, {420, 135, kBlack}},
        "sliding");

    engine.StepSeconds(0.5);
    Draw();
    // Page 0 now lies at -60..139, so pixels 139 and 100 would be red if the clip did not hold on
    // the left.
    ExpectPixels({{240, 135, kGreen}, {139, 135, kBlack}, {100, 135, kBlack}, {340, 135, kBlack}},
                 "on page 1");
}

// An inner view wider than the outer one (pixels 90..389 × 110..159) is cut to both; what follows
// it inside the outer view is cut to the outer view again, and what follows the outer view not at all.
TEST_F(DrawingTest, NestedViewsClipToBothAndEachClipEndsWithItsView) {
    auto& outer = PagedView("Outer", {960, 540}, {800, 600}, {{0, 0, 0, 0}});
    platform::SceneObject& outerPage = outer.content->transform().children()[0]->gameObject();
    PagedView("Inner", {400, 300}, {1200, 200}, {{1, 1, 1, 1}, {0, 1, 0, 1}}, &outerPage);
    // The badge covers x 310..359, across the outer view's right edge at 340: pixels 320 and 339
    // are red and 345 stays black. It is created after the inner view, so it also shows that the
    // inner clip has ended.
    Element("Badge", {780, 300}, {200, 100}, &outerPage).GetComponent<platform::Image>()->color = {1, 0, 0,
                                                                                                   1};
    // Covers pixels 400..449 × 20..69, wholly outside the outer view, so it shows only if the
    // outer clip has ended as well.
    Element("After", {1700, 900}, {200, 200});
    engine.StepFrames(1);
    Draw();
    ExpectPixels({{240, 135, kWhite},
                  {141, 120, kWhite},
                  {120, 135, kBlack},
                  {360, 150, kBlack},
                  {320, 135, kRed},
                  {339, 135, kRed},
                  {345, 135, kBlack},
                  {425, 45, kWhite}},
                 "nested");
    EXPECT_FALSE(SDL_RenderIsClipEnabled(sdl)) << "the overlay leaves no clip behind";
}

// A 4:1 yellow picture in a square element of 100 × 100 pixels from (190, 85), followed by a red
// square at the left: each fit puts the picture in its own place, and cutting off the covering
// picture's overflow leaves what is drawn after it whole.
TEST_F(DrawingTest, EachFitPlacesAPictureInItsRectangle) {
    const auto file = engine.dataDir().path() / "Wide.svg";
    // The temporary stream closes at the end of this statement, so the picture is completely on
    // disk before the sprite is made from it.
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="50" viewBox="0 0 200 50">)"
                        << R"(<rect width="200" height="50" fill="#ffff00"/></svg>)";
    const auto wide = std::make_shared<platform::Sprite>("Test/Wide", file, Vector2{200, 50}, true);
    const SDL_Color kYellow{255, 255, 0, 255};
    struct Case {
        platform::ImageFit fit;
        std::vector<Probe> probes;
        const char* name;
    };
    // Contain makes the picture 100 wide and 100 / 4 = 25 high, about rows 122..147, so 118 and
    // 152 stay black. Cover makes it 100 high and 400 wide, columns 40..439, of which only
    // 190..289 may show.
    const Case cases[] = {
        {platform::ImageFit::Stretch, {{194, 89, kYellow}, {286, 181, kYellow}, {188, 135, kBlack}}, "stretch"},
        {platform::ImageFit::Contain,
         {{192, 135, kYellow}, {240, 118, kBlack}, {240, 152, kBlack}, {188, 135, kBlack}},
         "contain"},
        {platform::ImageFit::Cover,
         {{194, 89, kYellow}, {286, 181, kYellow}, {186, 135, kBlack}, {294, 135, kBlack}, {240, 80, kBlack}},
         "cover"},
    };
    auto& picture = Element("Picture", {960, 540}, {400, 400});
    Element("After", {200, 540}, {200, 200}).GetComponent<platform::Image>()->color = {1, 0, 0, 1};
    auto& image = *picture.GetComponent<platform::Image>();
    image.SetSprite(wide);
    engine.StepFrames(1);
    for (const Case& c : cases) {
        // The fit is read when drawing, so changing it needs no frame in between.
        image.fit = c.fit;
        Draw();
        ExpectPixels(c.probes, c.name);
        ExpectPixels({{50, 135, kRed}}, c.name);
    }
}

}  // namespace
