/*
 * Plays with a paged view through touches and calls, and checks which page it lands on, where its
 * content sits, which dot is on and what it reports. Showing page n means moving the content to -n
 * × the page width. A swipe or GoToPage starts a slide that takes several frames, and
 * onPageChanged is raised when it has settled, so the tests call Settle before they read the
 * recorded changes. The view lays out its pages in a frame, so each test steps one before touching
 * anything.
 */
#include "platform/ui/paged_scroll_view.h"

#include <gtest/gtest.h>

#include "platform/ui/selectable.h"
#include "ui_fixture.h"

namespace {

using platform::PagedScrollView;
using platform::RectTransform;
using platform::TouchPhase;
using platform::Vector2;

// Five full-screen pages with a dot per page and a button on each page.
class PagedScrollViewTest : public ui_testing::UiTest {
  protected:
    PagedScrollViewTest() {
        auto& viewObject = Element("Scroll", {960, 540}, {1920, 1080});
        view = &viewObject.AddComponent<PagedScrollView>();
        auto& content = engine->CreateObject("Content", &viewObject.transform());
        view->content = &RectTransform::Of(content);
        std::vector<platform::Handle<platform::Toggle>> dots;
        for (int i = 0; i < 5; ++i) {
            auto& page = engine->CreateObject("Page" + std::to_string(i), &content.transform());
            RectTransform::Of(page);
            Element("Select", {960, 200}, {300, 200}, &page)
                .AddComponent<platform::Button>()
                .onClick.AddListener([this, i] { selected.push_back(i); });
            // The dots are children of the canvas made after the view, so they lie above it and do
            // not move with the pages. Dot i is centred at x = 800 + 80 × i.
            dots.push_back(&Element("Dot", {800.0f + 80 * i, 60}, {60, 60}).AddComponent<platform::Toggle>());
        }
        view->SetIndicators(dots);
        indicators = dots;
        view->onPageChanged.AddListener([this](int page) { changes.push_back(page); });
    }
    // Half a second is longer than the slide, so the view is at rest afterwards.
    void Settle() { engine.StepSeconds(0.5); }
    std::vector<bool> Dots() const {
        std::vector<bool> on;
        for (const auto& dot : indicators) on.push_back(dot->isOn());
        return on;
    }

    PagedScrollView* view = nullptr;
    std::vector<platform::Handle<platform::Toggle>> indicators;
    std::vector<int> changes;
    std::vector<int> selected;
};

TEST_F(PagedScrollViewTest, OpensOnTheStartingPageWithItsDotOn) {
    // Set before the first frame, so the view opens there without a slide and without reporting a
    // change.
    view->SetStartingPage(2);
    engine.StepFrames(1);
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_FLOAT_EQ(view->content->anchoredPosition().x, -2 * 1920.0f);
    EXPECT_EQ(Dots(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_TRUE(changes.empty());
    Tap({960, 200});
    // With one int in braces the vector holds the single element 2; it is not a vector of two
    // elements.
    EXPECT_EQ(selected, std::vector{2}) << "page 2's button is the one on screen";
}

TEST_F(PagedScrollViewTest, ASwipePastTheThresholdSnapsToTheNextPage) {
    view->SetStartingPage(1);
    engine.StepFrames(1);
    // Moving the finger left brings in the next page. At 10 units a frame the speed does not
    // count, so the 400 units alone must turn the page.
    Swipe({1400, 540}, {1000, 540}, 10);  // 400 units, slowly
    EXPECT_TRUE(changes.empty()) << "raised only once the snap has settled";
    Settle();
    EXPECT_EQ(changes, std::vector{2});
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_FLOAT_EQ(view->content->anchoredPosition().x, -2 * 1920.0f);
    EXPECT_EQ(Dots(), (std::vector<bool>{false, false, true, false, false}));

    Swipe({600, 540}, {1000, 540}, 10);
    Settle();
    EXPECT_EQ(changes, (std::vector{2, 1}));
}

TEST_F(PagedScrollViewTest, AShortSwipeSnapsBackAndStillReportsThePage) {
    view->SetStartingPage(3);
    engine.StepFrames(1);
    Swipe({1000, 540}, {900, 540}, 5);
    Settle();
    // A settled swipe reports the page it ends on even if that is the page it started from.
    EXPECT_EQ(changes, std::vector{3});
    EXPECT_FLOAT_EQ(view->content->anchoredPosition().x, -3 * 1920.0f);
}

TEST_F(PagedScrollViewTest, AShortFastFlickTurnsThePage) {
    engine.StepFrames(1);
    // At 75 units a frame the 150 units take two moves. The distance is close to that of the slow
    // swipe that snaps back, so it is the speed that turns the page.
    Swipe({1000, 540}, {850, 540}, 75);
    Settle();
    EXPECT_EQ(changes, std::vector{1});
}

TEST_F(PagedScrollViewTest, NoSwipeGoesPastTheEnds) {
    engine.StepFrames(1);
    Swipe({500, 540}, {1500, 540}, 10);
    Settle();
    EXPECT_EQ(changes, std::vector{0});
    EXPECT_FLOAT_EQ(view->content->anchoredPosition().x, 0);
}

TEST_F(PagedScrollViewTest, SwipingFromAButtonDoesNotPressIt) {
    engine.StepFrames(1);
    // The finger goes down inside page 0's button, x 810..1110 and y 100..300, so the touch begins
    // as a possible click; the drag takes it over and no click follows.
    Swipe({1000, 200}, {600, 200}, 10);
    Settle();
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(changes, std::vector{1});
}

TEST_F(PagedScrollViewTest, GoToPageSlidesThereOrJumps) {
    engine.StepFrames(1);
    view->GoToPage(3);
    engine.StepFrames(2);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(view->isSnapping());
    Settle();
    EXPECT_EQ(changes, std::vector{3});
    EXPECT_EQ(view->currentPage(), 3);
    // Without the slide the page, the dots and the report are all done before the call returns, so
    // no frame is stepped here.
    view->GoToPage(9, false);
    EXPECT_EQ(changes, (std::vector{3, 4})) << "clamped to the last page, reported at once";
    EXPECT_EQ(Dots(), (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(PagedScrollViewTest, TappingADotThatGoesToItsPage) {
    engine.StepFrames(1);
    indicators[2]->onValueChanged.AddListener([this](bool) { view->GoToPage(2); });
    Tap({960, 60});
    Settle();
    EXPECT_EQ(view->currentPage(), 2);
    // One entry also means that bringing the dots in line with the page does not make this
    // listener cause a second reported turn.
    EXPECT_EQ(changes, std::vector{2});
}

using NarrowViewTest = ui_testing::UiTest;

// Pages cut off by a view narrower than the screen are not there for the pointer either.
TEST_F(NarrowViewTest, ButtonsOfHiddenPagesCannotBeTapped) {
    auto& viewObject = Element("Scroll", {960, 540}, {800, 600});  // canvas x 560..1360
    auto& view = viewObject.AddComponent<PagedScrollView>();
    auto& content = engine->CreateObject("Content", &viewObject.transform());
    view.content = &RectTransform::Of(content);
    std::vector<int> selected;
    for (int i = 0; i < 2; ++i) {
        auto& page = engine->CreateObject("Page" + std::to_string(i), &content.transform());
        RectTransform::Of(page);
        // The button centre is x 560 + 400 = 960 for page 0 and one page width further, 1760, for
        // page 1, which is still on the screen but outside the view.
        Element("Select", {400, 300}, {700, 200}, &page)
            .AddComponent<platform::Button>()
            .onClick.AddListener([&selected, i] { selected.push_back(i); });
    }
    engine.StepFrames(1);
    Tap({1760, 540});  // page 1's button, right of the view
    Tap({960, 540});
    EXPECT_EQ(selected, std::vector{0});

    // Page 0 moves one page width to the left, which puts its button at 960 - 800 = 160.
    view.GoToPage(1, false);
    engine.StepFrames(1);
    Tap({160, 540});  // page 0's button, left of the view
    Tap({960, 540});
    EXPECT_EQ(selected, (std::vector{0, 1}));
}

}  // namespace
