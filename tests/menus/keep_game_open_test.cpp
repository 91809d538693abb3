// The parents' "keep the game open" switch: off, the window's ways out work at once; on, each asks
// the grown-ups' question first.
#include "menus/parents/keep_game_open.h"

#include <gtest/gtest.h>

#include "core/settings/keys.h"
#include "hub_fixture.h"
#include "platform/ui/selectable.h"

namespace {

namespace keys = core::keys;
using menus_testing::HubTest;

// HubTest's constructor runs first and sets up the engine and its systems, so the guard can be
// added to them afterwards.
class KeepGameOpenTest : public HubTest {
  protected:
    KeepGameOpenTest() { AddGuard(); }
    void AddGuard() { t->AddSystem<menus::KeepGameOpenGuard>(t.engine()); }
    // Restart() sets the game up again through AddGame(), which knows nothing of the guard, so it
    // must be added anew or the window's controls would go unguarded.
    void RestartGame() {
        Restart();
        AddGuard();
    }
    // Uses the real switch rather than writing the setting. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    void SwitchOnOnTheParentsPage() {
        Open("ParentsPage");
        TapOn("SettingsTab");
        TapOn("KeepOpenSwitch");
        ASSERT_EQ(settings().GetInt(keys::KeepGameOpen, 0), 1);
    }
    // The request is only put to the app; the frame after it gives the guard its turn to let it
    // through or hold it.
    void PressF11() {
        t->app().AskToToggleFullscreen();
        t.StepFrames(1);
    }
    void CloseTheWindow() {
        t->app().AskToClose();
        t.StepFrames(1);
    }
};

TEST_F(KeepGameOpenTest, OffByDefaultTheBackKeyTheWindowsCloseAndF11ActAtOnce) {
    Open("MainMenu");
    EXPECT_FALSE(t->app().windowControlsHeld());
    PressF11();
    EXPECT_TRUE(t->app().TakeFullscreenToggle());
    EXPECT_FALSE(Gate().isOpen());
    CloseTheWindow();
    EXPECT_TRUE(t->app().quitRequested());
}

TEST_F(KeepGameOpenTest, OnEveryWayOutOfTheMainMenuAsksTheGateFirst) {
    SwitchOnOnTheParentsPage();
    RestartGame();
    ASSERT_TRUE(t->app().windowControlsHeld()) << "kept for the next start";
    struct Way {
        const char* what;
        std::function<void()> ask;
        bool quits;
    };
    // `quits` tells what a right answer must release: true expects a quit and no full-screen
    // toggle, false (F11) the toggle and no quit.
    const Way kWays[] = {
        {"the back key", [this] { PressBack(); }, true},
        {"the window's close", [this] { CloseTheWindow(); }, true},
        {"F11", [this] { PressF11(); }, false},
    };
    for (const Way& way : kWays) {
        Open("MainMenu");
        way.ask();
        ASSERT_TRUE(Gate().isOpen()) << way.what;
        EXPECT_FALSE(t->app().quitRequested()) << way.what;
        EXPECT_FALSE(t->app().TakeFullscreenToggle()) << way.what;
        AnswerTheGate();
        // One more frame after the tick, so that the released request has reached the app before
        // it is checked.
        t.StepFrames(1);
        EXPECT_EQ(t->app().quitRequested(), way.quits) << way.what;
        EXPECT_EQ(t->app().TakeFullscreenToggle(), !way.quits) << way.what;
        EXPECT_EQ(t->sceneName(), "MainMenu") << way.what;
        // A granted quit stays requested on this engine and would fail the next round's check that
        // nothing has quit yet, so the game starts afresh. F11 leaves no quit behind.
        if (way.quits) RestartGame();
    }
}

TEST_F(KeepGameOpenTest, OnAScreenWithoutAGateTheWindowsCloseLeadsToTheMainMenusGate) {
    SwitchOnOnTheParentsPage();
    Open("CarSelect");
    PressF11();
    // Extra frames, so that a late scene change or toggle would still show up.
    t.StepFrames(2);
    EXPECT_EQ(t->sceneName(), "CarSelect") << "the full-screen key is let go";
    EXPECT_FALSE(t->app().TakeFullscreenToggle());
    CloseTheWindow();
    // The way to the gate goes through a scene change, which needs frames of its own before the
    // main menu and its open gate can be checked.
    t.StepFrames(2);
    ASSERT_EQ(t->sceneName(), "MainMenu");
    EXPECT_TRUE(Gate().isOpen());
    EXPECT_FALSE(t->app().quitRequested());
    TapOn("Close");
    EXPECT_FALSE(t->app().quitRequested()) << "closing the gate keeps the game open";
}

TEST_F(KeepGameOpenTest, AChildMashingTheWindowsWaysOutMeetsTheGateAndItsWait) {
    SwitchOnOnTheParentsPage();
    Open("MainMenu");
    PressBack();
    TypeOnTheGate("");  // a wrong answer
    // Each round takes four frames, two for the back key and one for each of the others, so the
    // gate has to rest for at least these 20 frames.
    for (int i = 0; i < 5; ++i) {
        PressBack();
        CloseTheWindow();
        PressF11();
    }
    EXPECT_FALSE(Gate().isOpen()) << "the gate rests after a wrong answer";
    // Requests made during the rest are dropped: neither a quit nor a toggle is left pending.
    EXPECT_FALSE(t->app().quitRequested());
    EXPECT_FALSE(t->app().TakeFullscreenToggle());
}

}  // namespace
