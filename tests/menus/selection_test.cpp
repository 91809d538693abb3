/*
 * Checks the paged car and theme screens and the level buttons by opening scenes, moving pages
 * through the scroll view or injected touches, and reading back settings, analytics events and
 * scene names. The scroll view knows the current page, the snap controller holds a slot of content
 * for it, and the settings remember the page between visits, so a page change is followed through
 * all three. Pages count from 0 but content names and the stored car from 1: page 3 carries
 * Car4Content. Frames are stepped between a move and its checks to let the content and the stored
 * page follow.
 */
#include <string>
#include <vector>

#include "core/settings/keys.h"
#include "hub_fixture.h"
#include "menus/selection/level_select_manager.h"
#include "menus/selection/scroll_snap_controller.h"
#include "platform/ui/paged_scroll_view.h"

namespace {

namespace keys = core::keys;
using menus_testing::HubTest;

class SelectionTest : public HubTest {
  protected:
    // Looked up at each call because opening a scene replaces the object; do not keep the
    // reference across Open(). The scene must contain a scroll view, as the result is dereferenced
    // unchecked.
    platform::PagedScrollView& view() { return *t->FindObjectOfType<platform::PagedScrollView>(); }
    menus::ScrollSnapController& controller() { return *t->FindObjectOfType<menus::ScrollSnapController>(); }
    // The names of every page content that exists now.
    std::vector<std::string> Contents() {
        std::vector<std::string> names;
        // A slot without content is null and is skipped, so the result lists just the loaded
        // pages, in slot order.
        for (const auto& slot : controller().pageContents) {
            if (slot) names.push_back(slot->name());
        }
        return names;
    }
    // Page contents still in the scene, found by name, including any a slot forgot.
    int LiveContents(const std::vector<std::string>& names) {
        int live = 0;
        // Each name found adds 1; two objects of the same name would still count once.
        for (const auto& name : names) live += t->Find(name) != nullptr;
        return live;
    }
};

TEST_F(SelectionTest, TheFirstVisitShowsTheFirstCarAndWritesNothing) {
    Open("CarSelect");
    EXPECT_EQ(view().currentPage(), 0);
    EXPECT_EQ(Contents(), std::vector<std::string>{"Car1Content"});
    // Opening the screen must not store page 0, or a first visit could no longer be told from a
    // later one.
    EXPECT_FALSE(settings().HasKey(keys::CurrPageNumber));
    EXPECT_TRUE(t->Find("Car1"));
    EXPECT_FALSE(t->Find("Car2"));
}

TEST_F(SelectionTest, APageChangeSwapsTheContentAndTheScreenReopensOnIt) {
    settings().SetInt(keys::CurrPageNumber, 3);
    Open("CarSelect");
    ASSERT_EQ(view().currentPage(), 3);
    EXPECT_EQ(Contents(), std::vector<std::string>{"Car4Content"});
    view().GoToPage(4, false);
    t.StepFrames(2);
    EXPECT_EQ(settings().GetInt(keys::CurrPageNumber, -1), 4);
    EXPECT_EQ(Contents(), std::vector<std::string>{"Car5Content"});
    // Contents() sees only what the slots hold. A Car4Content dropped from its slot but left in
    // the scene would make this 2.
    EXPECT_EQ(LiveContents({"Car4Content", "Car5Content"}), 1);
    EXPECT_FALSE(t->Find("Car4"));
    EXPECT_EQ(SlideSounds(), 1u);

    // Passing through another scene discards the scroll view, so page 4 has to come back from the
    // settings.
    Open("MainMenu");
    Open("CarSelect");
    EXPECT_EQ(view().currentPage(), 4);
    EXPECT_EQ(Contents(), std::vector<std::string>{"Car5Content"});
}

TEST_F(SelectionTest, ASwipeThatSnapsBackSlidesButStoresAndLoadsNothing) {
    settings().SetInt(keys::CurrPageNumber, 2);
    Open("CarSelect");
    // 99 is a marker that survives only if nothing is stored. It is set after Open(), which reads
    // its starting page from the same key.
    settings().SetInt(keys::CurrPageNumber, 99);
    view().GoToPage(2, false);
    t.StepFrames(2);
    // The sound belongs to the movement, not to a change of page, so it is heard here too.
    EXPECT_EQ(SlideSounds(), 1u);
    EXPECT_EQ(settings().GetInt(keys::CurrPageNumber, -1), 99);
    EXPECT_EQ(Contents(), std::vector<std::string>{"Car3Content"});
}

TEST_F(SelectionTest, ARealSwipeMovesOnePageAndOnlyThatPageHasContent) {
    Open("CarSelect");
    auto& ui = t->Get<platform::UiSystem>();
    // The points are in canvas units, while an injected touch takes screen coordinates.
    input->InjectTouch(0, platform::TouchPhase::Began, ui.CanvasToScreen({1500, 600}));
    t.StepFrames(1);
    // Nine moves, one per frame, bring the finger from 1500 to 600; dragging left leads to the
    // next page.
    for (int x = 1400; x >= 600; x -= 100) {
        input->InjectTouch(0, platform::TouchPhase::Moved, ui.CanvasToScreen({float(x), 600}));
        t.StepFrames(1);
    }
    input->InjectTouch(0, platform::TouchPhase::Ended, ui.CanvasToScreen({600, 600}));
    // A second leaves time for the snap to settle before the page is read.
    t.StepSeconds(1);
    EXPECT_EQ(view().currentPage(), 1);
    EXPECT_EQ(Contents(), std::vector<std::string>{"Car2Content"});
    EXPECT_EQ(settings().GetInt(keys::CurrPageNumber, -1), 1);
}

TEST_F(SelectionTest, LeavingWithoutChoosingKeepsTheChosenCar) {
    settings().SetInt(keys::SelectedCar, 2);
    Open("CarSelect");
    view().GoToPage(7, false);
    t.StepFrames(1);
    PressBack();
    // Browsing and choosing use separate keys: page 7 is remembered, yet the selected car is still
    // 2.
    EXPECT_EQ(settings().GetInt(keys::SelectedCar, -1), 2);
    Open("CarSelect");
    EXPECT_EQ(view().currentPage(), 7);
}

TEST_F(SelectionTest, ChoosingTheFifthCarStoresItAndOpensTheThemes) {
    // Page 4 is the fifth car, so choosing it must store 5, not the page index.
    settings().SetInt(keys::CurrPageNumber, 4);
    Open("CarSelect");
    Tap({1640, 260});
    EXPECT_EQ(settings().GetInt(keys::SelectedCar, -1), 5);
    EXPECT_EQ(t->sceneName(), "ThemeSelect");
    bool sent = false;
    // The whole list is searched, so it does not matter whether opening the next scene sends
    // further events.
    for (const auto& event : analytics().sent()) {
        sent |= event == platform::AnalyticsEvent{"SelectContent", "car_selected", "car5"};
    }
    EXPECT_TRUE(sent);
}

TEST_F(SelectionTest, ChoosingTheFirstThemeStoresItAndOpensTheLevels) {
    Open("ThemeSelect");
    ASSERT_EQ(view().currentPage(), 0);
    Tap({960, 150});
    EXPECT_EQ(settings().GetString(keys::SelectedTheme), "KidsRoom");
    EXPECT_EQ(t->sceneName(), "LevelSelect");
    // The event carries the theme as "kids_room", while the settings keep "KidsRoom"; both
    // spellings have to stay as they are.
    EXPECT_EQ(analytics().sent().back(),
              (platform::AnalyticsEvent{"SelectContent", "theme_selected", "kids_room"}));
}

TEST_F(SelectionTest, TheThemeScreenRemembersItsOwnPage) {
    Open("ThemeSelect");
    view().GoToPage(5, false);
    t.StepFrames(2);
    EXPECT_EQ(settings().GetInt(keys::CurrThemeNumber, -1), 5);
    // The theme page has a key of its own; writing the car key here would move the car screen as
    // well.
    EXPECT_FALSE(settings().HasKey(keys::CurrPageNumber));
    EXPECT_EQ(Contents(), std::vector<std::string>{"FarmContent"});
    Open("ThemeSelect");
    EXPECT_EQ(view().currentPage(), 5);
}

TEST_F(SelectionTest, TappingTheThirdDotGoesToTheThirdPage) {
    // The row of dots is 680 units wide and starts at 960 - 340 = 620. Two and a half dots
    // further, at 790, lies the middle of the third one.
    Open("CarSelect");
    // Ten dots 68 units apart, centred on the screen.
    Tap({960 - 340 + 68 * 2.5f, 1000});
    t.StepSeconds(1);
    EXPECT_EQ(view().currentPage(), 2);
    EXPECT_EQ(settings().GetInt(keys::CurrPageNumber, -1), 2);
    EXPECT_EQ(Contents(), std::vector<std::string>{"Car3Content"});
    // Dots are named from 1, so page 2 lights Dot3.
    EXPECT_EQ(SpriteOf(*t->Find("Dot3")), "UI/Dots/On");
    EXPECT_EQ(SpriteOf(*t->Find("Dot1")), "UI/Dots/Off");
}

TEST_F(SelectionTest, TheCarScreensBackButtonReportsItselfAndGoesToTheMainMenu) {
    Open("CarSelect");
    Tap(menus::kBackCentre);
    EXPECT_EQ(t->sceneName(), "MainMenu");
    EXPECT_EQ(analytics().sent().back(), (platform::AnalyticsEvent{"SelectContent", "back_button_clicked",
                                                                   "cars_selection_page_back_button"}));
}

TEST_F(SelectionTest, ThePlayButtonOpensTheCars) {
    Open("MainMenu");
    Tap({960, 300});
    EXPECT_EQ(t->sceneName(), "CarSelect");
}

TEST_F(SelectionTest, TheLevelScreenShowsTheChosenWorld) {
    settings().SetString(keys::SelectedTheme, "Farm");
    Open("LevelSelect");
    EXPECT_EQ(SpriteOf(*t->Find("ThemeBackground")), "ThemeBackgrounds/Farm");
}

TEST_F(SelectionTest, LevelButtonsShowCompletedNextAndPending) {
    struct Case {
        const char* name;
        std::vector<int> completed;  // 0-based
        std::string looks;           // P passed, N next, . pending
    };
    // The next level is the lowest one not completed, even if a later one is. With 0 and 4
    // completed, the second button is next and the fifth passed, giving "PN..P....". With all nine
    // completed there is no next level.
    const Case cases[] = {
        {"never played", {}, "N........"},
        {"first three", {0, 1, 2}, "PPPN....."},
        {"first and fifth", {0, 4}, "PN..P...."},
        {"all", {0, 1, 2, 3, 4, 5, 6, 7, 8}, "PPPPPPPPP"},
    };
    for (const Case& c : cases) {
        // The order matters: the copy in memory goes first, then the file, and only then is
        // progress created, so nothing completed in the previous case carries over.
        core::UserData::ResetForTests();
        std::filesystem::remove(core::ProgressFilePath());
        core::UserData::Create();
        for (int level : c.completed) core::UserData::UnlockLevel("Beach", level);
        // Progress in another theme must not show among the Beach buttons.
        core::UserData::UnlockLevel("Park", 1);
        // Dropping the copy in memory makes the opened scene load the progress from the file.
        core::UserData::ResetForTests();
        settings().SetString(keys::SelectedTheme, "Beach");
        Open("LevelSelect");
        std::string looks;
        for (int i = 1; i <= 9; ++i) {
            const std::string sprite = SpriteOf(*t->Find("Level" + std::to_string(i)));
            // Any sprite other than these two counts as pending, a wrong one included.
            looks += sprite == "UI/Level/Passed" ? 'P' : sprite == "UI/Level/Next" ? 'N' : '.';
        }
        EXPECT_EQ(looks, c.looks) << c.name;
    }
}

TEST_F(SelectionTest, ALevelButtonStartsItsLevel) {
    settings().SetString(keys::SelectedTheme, "Beach");
    Open("LevelSelect");
    const platform::Vector2 third{960, 640};  // the middle of the upper row
    Tap(third);
    // The scene name is joined from the stored theme, "Level" and the button's number.
    EXPECT_EQ(t->sceneName(), "BeachLevel3");
}

}  // namespace
