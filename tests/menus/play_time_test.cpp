/*
 * Checks how the day's play is counted, stored and held against the parents' limit. A counter
 * added to the engine collects seconds, either from stepped frames or from AddPlayedSeconds(),
 * which stands in for hours nobody wants to step through. Once the day's count reaches the limit,
 * a hub screen that opens gives way to the rest screen, where a grown-up who answers the gate can
 * grant more time. Count, limit and extra time live in the settings, so many tests restart the
 * game to see that they last.
 */
#include "core/playtime/play_time.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/playtime/play_time_counter.h"
#include "core/playtime/stored_play_time.h"
#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "hub_fixture.h"
#include "menus/parents/parental_gate.h"
#include "menus/parents/play_time_controls.h"
#include "platform/audio/audio_source.h"
#include "platform/services/clock.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace {

namespace keys = core::keys;
using menus_testing::HubTest;

class PlayTimeTest : public HubTest {
  protected:
    // The counter belongs to one run of the game. The constructor adds the first, and
    // RestartGame() adds another and points `counter` at it; a bare Restart() would leave the
    // pointer as it was.
    PlayTimeTest() { AddCounter(); }
    void AddCounter() { counter = &core::AddPlayTimeCounter(t.engine()); }
    void RestartGame() {
        Restart();
        AddCounter();
    }
    int Played() { return core::TodaysPlaySeconds(t.engine()); }
    core::PlayTimeCounter* counter = nullptr;
};

TEST_F(PlayTimeTest, PlayIsCountedInTheForegroundOnlyAndKeptWhenTheGameCloses) {
    Open("MainMenu");
    t.StepSeconds(3);
    EXPECT_EQ(Played(), 3);
    t->app().SetInBackground(true);
    t.StepSeconds(30);
    EXPECT_EQ(Played(), 3) << "a minimised window is no play";
    t->app().SetInBackground(false);
    // Ten minutes at a stroke, on top of the 3 seconds stepped, make the 603 expected after the
    // restart.
    counter->AddPlayedSeconds(10 * 60);
    RestartGame();
    EXPECT_EQ(Played(), 10 * 60 + 3);
    EXPECT_EQ(settings().GetInt(keys::PlayTimeTodaySeconds, 0), 10 * 60 + 3);
}

TEST_F(PlayTimeTest, ANewDayStartsFromNothing) {
    counter->AddPlayedSeconds(40 * 60);
    EXPECT_EQ(Played(), 40 * 60);
    t->Get<platform::Clock>().Advance(std::chrono::hours(24));
    // No frame has run since the clock moved, so the reading itself has to notice the new date.
    EXPECT_EQ(Played(), 0);
    counter->AddPlayedSeconds(60);
    RestartGame();
    // The restarted game's clock is back on its first day, so the same 24 hours lead to the new
    // day again, where the 60 seconds belong.
    t->Get<platform::Clock>().Advance(std::chrono::hours(24));
    EXPECT_EQ(Played(), 60) << "still the same new day";
}

TEST_F(PlayTimeTest, WithoutALimitNoAmountOfPlayAsksForARest) {
    counter->AddPlayedSeconds(5 * 60 * 60);
    Open("CarSelect");
    t.StepFrames(1);
    EXPECT_EQ(t->sceneName(), "CarSelect");
}

TEST_F(PlayTimeTest, ALimitTooLongForADayIsNeverReached) {
    // Set by hand in the settings: minutes that no count of seconds can reach.
    constexpr int kLongLimits[] = {24 * 60 * 365, 35'791'395, 35'791'396, 100'000'000, 2'147'483'647};
    counter->AddPlayedSeconds(2 * 60 * 60);
    for (const int minutes : kLongLimits) {
        // 35'791'395 minutes are 2'147'483'700 seconds, 53 more than a 32-bit int holds. Wrapped
        // round, the limit would turn negative and the two hours played would already be past it.
        settings().SetInt(keys::PlayTimeLimitMinutes, minutes);
        Open("CarSelect");
        t.StepFrames(1);
        EXPECT_EQ(t->sceneName(), "CarSelect") << minutes << " minutes";
    }
}

TEST_F(PlayTimeTest, OnceTheLimitIsReachedTheNextHubScreenGivesWayToTheRestScreen) {
    core::SetPlayTimeLimitMinutes(t.engine(), 15);
    // 899 seconds against a limit of 900; the single second added below makes the difference.
    counter->AddPlayedSeconds(14 * 60 + 59);
    Open("CarSelect");
    t.StepFrames(1);
    ASSERT_EQ(t->sceneName(), "CarSelect") << "a second short of the limit";
    counter->AddPlayedSeconds(1);
    // The limit is looked at when a hub screen opens, so another one is opened after the last
    // second.
    Open("ThemeSelect");
    t.StepFrames(1);
    ASSERT_EQ(t->sceneName(), "RestScreen");
    EXPECT_FALSE(core::SoundManager::instance->backgroundMusicPlayer->isPlaying());
    EXPECT_TRUE(t->Find("Lullaby")->GetComponent<platform::AudioSource>()->isPlaying());

    // Nothing a child can tap leads anywhere: not the puppy, not the back key.
    Tap({960, 500});
    PressBack();
    t.StepFrames(1);
    EXPECT_EQ(t->sceneName(), "RestScreen");
    EXPECT_FALSE(t->app().quitRequested());

    TapOn("Parents");
    AnswerTheGate();
    // Elsewhere a right answer to this button's gate loads the parents' page; here it shows the
    // choices within the same scene.
    EXPECT_EQ(t->sceneName(), "RestScreen") << "the answer leads to the grown-ups' choice";
    ASSERT_TRUE(t->Find("RestChoices"));
    EXPECT_EQ(t->Find("PlayedToday")->GetComponent<platform::Text>()->text, "Played today: 15 minutes");
    TapOn("TenMoreMinutes");
    t.StepFrames(1);
    EXPECT_EQ(t->sceneName(), "MainMenu");
    // The extra ten minutes are kept apart from the count, which still reads 900 seconds.
    EXPECT_EQ(Played(), 15 * 60) << "today's count is kept";
    // Stored as the last scene, the rest screen would be where a back button leads.
    EXPECT_NE(settings().GetString(keys::LastScene), "RestScreen");
    EXPECT_TRUE(core::SoundManager::instance->backgroundMusicPlayer->isPlaying());
}

// On the rest screen, past the limit: the gate answered, the grown-ups' choice shows.
class RestChoiceTest : public PlayTimeTest {
  protected:
    // A limit of at most this many minutes has to be set first, or the hub screen stays and the
    // assertion fails.
    void RestAfterPlaying(int minutes) {
        counter->AddPlayedSeconds(minutes * 60);
        Open("CarSelect");
        t.StepFrames(1);
        ASSERT_EQ(t->sceneName(), "RestScreen");
    }
    void ChooseOnTheRestScreen(const char* choice) {
        TapOn("Parents");
        AnswerTheGate();
        ASSERT_TRUE(t->Find("RestChoices")) << "the choice shows";
        TapOn(choice);
        t.StepFrames(1);
    }
    // Whether a hub screen opened now gives way to the rest screen.
    bool RestDue() {
        // Asking changes the scene: afterwards the game is on ThemeSelect or on the rest screen.
        Open("ThemeSelect");
        t.StepFrames(1);
        return t->sceneName() == "RestScreen";
    }
};

TEST_F(RestChoiceTest, EachChoiceGivesTheTimeItNamesFromNowAndKeepsItAcrossARestart) {
    struct Case {
        const char* choice;
        int moreMinutes;  // -1: none today
    };
    for (const Case& c :
         {Case{"TenMoreMinutes", 10}, Case{"ThirtyMoreMinutes", 30}, Case{"NoLimitToday", -1}}) {
        // Today starts afresh each time, its limit 20 minutes; the rest screen came at a break 7
        // minutes late.
        core::StoreTodaySeconds(t.engine(), 0);
        core::StoreTodayExtraMinutes(t.engine(), 0);
        core::SetPlayTimeLimitMinutes(t.engine(), 20);
        RestAfterPlaying(27);
        ChooseOnTheRestScreen(c.choice);
        ASSERT_EQ(t->sceneName(), "MainMenu") << c.choice;
        // The choice has to survive the restart as well, so the time it gave is measured in the
        // new run.
        RestartGame();
        EXPECT_EQ(Played(), 27 * 60) << c.choice;
        // Without a limit the test plays 1200 minutes more, 20 hours, which with the 27 minutes
        // before still fit into one day.
        const int playable = c.moreMinutes < 0 ? 20 * 60 : c.moreMinutes;
        // Extra time runs from the moment of choosing, not from the limit. After 27 minutes, ten
        // more end at 37, second 2220, and not at 20 + 10 = 30; this line stops at 2219 and the
        // next addition reaches the end.
        counter->AddPlayedSeconds(playable * 60 - 1);
        EXPECT_FALSE(RestDue()) << c.choice;
        counter->AddPlayedSeconds(1);
        EXPECT_EQ(RestDue(), c.moreMinutes >= 0) << c.choice;
    }
    // The day the limit was lifted is over: the next one keeps the parents' limit again.
    t->Get<platform::Clock>().Advance(std::chrono::hours(24));
    counter->AddPlayedSeconds(20 * 60);
    EXPECT_TRUE(RestDue());
}

TEST_F(RestChoiceTest, BackToRestTheBackKeyAndAMinuteUntouchedLeaveTheChildResting) {
    core::SetPlayTimeLimitMinutes(t.engine(), 15);
    RestAfterPlaying(15);
    for (const char* way : {"button", "back key", "a minute"}) {
        TapOn("Parents");
        AnswerTheGate();
        ASSERT_TRUE(t->Find("RestChoices")) << way;
        // The names are char pointers, so one side is made a string to compare the text and not
        // the addresses.
        if (way == std::string("button")) {
            TapOn("BackToRest");
        } else if (way == std::string("back key")) {
            PressBack();
        } else {
            t.StepSeconds(59);
            EXPECT_TRUE(t->Find("RestChoices")) << way;
            // 59 and 1.5 seconds make 60.5, just past the minute after which the choices close by
            // themselves.
            t.StepSeconds(1.5);
        }
        EXPECT_FALSE(t->Find("RestChoices")) << way;
        EXPECT_EQ(t->sceneName(), "RestScreen") << way;
    }
    // None of the three ways out may grant time.
    EXPECT_EQ(core::TodaysExtraMinutes(t.engine()), 0);
}

TEST_F(PlayTimeTest, TimeOnTheGrownUpsScreensAndTheGateIsNotPlay) {
    for (const char* scene : {"ParentsPage", "MoreApps", "RestScreen"}) {
        Open(scene);
        t.StepSeconds(30);
        EXPECT_EQ(Played(), 0) << scene;
    }
    Open("MainMenu");
    TapOn("Parents");
    // The main menu counts as play, so a count of 0 after these 30 seconds is due to the open
    // gate.
    t.StepSeconds(30);
    EXPECT_EQ(Played(), 0) << "the gate is open";
    TapOn("Close");
    t.StepSeconds(30);
    EXPECT_EQ(Played(), 30) << "the main menu is play";
}

TEST_F(PlayTimeTest, StoredCountsAndLimitsThatMakeNoSenseReadAsTheNearestSensibleOnes) {
    struct Case {
        const char* what;
        std::function<void(platform::SettingsStore&)> store;
        int seconds, limit;
    };
    // Counts are held between 0 and a day's 86400 seconds, and a negative limit reads as 0, no
    // limit. Text holding a number is read as that number; other text gives 0.
    const Case kCases[] = {
        {"a negative count", [](platform::SettingsStore& s) { s.SetInt(keys::PlayTimeTodaySeconds, -99960); },
         0, 0},
        {"a count of text",
         [](platform::SettingsStore& s) { s.SetString(keys::PlayTimeTodaySeconds, "600"); }, 600, 0},
        {"a count past a day",
         [](platform::SettingsStore& s) { s.SetInt(keys::PlayTimeTodaySeconds, 2'000'000'000); },
         24 * 60 * 60, 0},
        {"a limit of text", [](platform::SettingsStore& s) { s.SetString(keys::PlayTimeLimitMinutes, "30"); },
         0, 30},
        {"a limit of words",
         [](platform::SettingsStore& s) { s.SetString(keys::PlayTimeLimitMinutes, "half an hour"); }, 0, 0},
        {"a negative limit", [](platform::SettingsStore& s) { s.SetInt(keys::PlayTimeLimitMinutes, -30); }, 0,
         0},
    };
    for (const Case& c : kCases) {
        // Limit and count are both reset, because each case stores just one of them and would
        // otherwise inherit the other.
        settings().SetInt(keys::PlayTimeLimitMinutes, 0);
        core::StoreTodaySeconds(t.engine(), 0);
        c.store(settings());
        // The new run has to make sense of the stored values from the start, as after an edit made
        // while the game was closed.
        RestartGame();
        EXPECT_EQ(Played(), c.seconds) << c.what;
        EXPECT_EQ(core::PlayTimeLimitMinutes(t.engine()), c.limit) << c.what;
        Open("ParentsPage");
        TapOn("PlayTimeTab");
        EXPECT_EQ(t->Find("PlayedToday")->GetComponent<platform::Text>()->text,
                  menus::PlayedTodayText(c.seconds / 60))
            << c.what;
    }
}

TEST_F(PlayTimeTest, ThePlayTimeTabStoresTheChosenLimitAndShowsTodaysPlay) {
    // 750 seconds are twelve and a half minutes; the page shows whole minutes, rounded down to 12.
    counter->AddPlayedSeconds(12 * 60 + 30);
    Open("ParentsPage");
    TapOn("PlayTimeTab");
    EXPECT_TRUE(t->Find("Limit0")->GetComponent<platform::Toggle>()->isOn());
    EXPECT_EQ(t->Find("PlayedToday")->GetComponent<platform::Text>()->text, "Played today: 12 minutes");
    TapOn("Limit30");
    EXPECT_EQ(core::PlayTimeLimitMinutes(t.engine()), 30);
    EXPECT_FALSE(t->Find("Limit0")->GetComponent<platform::Toggle>()->isOn());
    TapOn("Limit30");
    EXPECT_TRUE(t->Find("Limit30")->GetComponent<platform::Toggle>()->isOn()) << "a choice, not a switch";

    // A freshly loaded page has to take its switch from the stored limit.
    Open("ParentsPage");
    TapOn("PlayTimeTab");
    EXPECT_TRUE(t->Find("Limit30")->GetComponent<platform::Toggle>()->isOn());
}

}  // namespace
