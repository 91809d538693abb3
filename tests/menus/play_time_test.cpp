/*
 * Drives the daily play-time limit by adding seconds to a counter or stepping frames, opening hub
 * scenes and checking which scene is left on screen. The counter is taken from the running engine,
 * so the fixture adds one on construction and again after a restart, while the total itself is
 * carried over by the settings. Where the limit is at stake, the seconds go in first, then a scene
 * is opened and a frame stepped, since the change to the rest screen must have run before the
 * scene's name is read.
 */
#include "core/playtime/play_time.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/playtime/play_time_counter.h"
#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "hub_fixture.h"
#include "menus/parents/parental_gate.h"
#include "platform/audio/audio_source.h"
#include "platform/services/clock.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace {

namespace keys = core::keys;
using menus_testing::HubTest;

class PlayTimeTest : public HubTest {
  protected:
    PlayTimeTest() { AddCounter(); }
    void AddCounter() { counter = &core::AddPlayTimeCounter(t.engine()); }
    // Tests that restart should call this and not Restart() alone, because `counter` has to be
    // taken again from the restarted game before more seconds can be added.
    void RestartGame() {
        Restart();
        AddCounter();
    }
    int Played() { return core::TodaysPlaySeconds(t.engine()); }
    // The gate opened by the last tap draws its question in the next frame.
    void AnswerTheGate() {
        t.StepFrames(1);
        auto* gate = t->FindObjectOfType<menus::ParentalGate>();
        // A failure here returns from this helper only; the calling test goes on to its own
        // checks.
        ASSERT_NE(gate, nullptr);
        // buttonAnswer is the index of the right button, so the tap solves whichever question was
        // drawn.
        TapOn(gate->answersButtons[gate->buttonAnswer]->gameObject());
        t.StepFrames(1);
    }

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
    // Added directly to save stepping 600 seconds; with the 3 already counted the total is 603.
    counter->AddPlayedSeconds(10 * 60);
    RestartGame();
    EXPECT_EQ(Played(), 10 * 60 + 3);
    EXPECT_EQ(settings().GetInt(keys::PlayTimeTodaySeconds, 0), 10 * 60 + 3);
}

TEST_F(PlayTimeTest, ANewDayStartsFromNothing) {
    counter->AddPlayedSeconds(40 * 60);
    EXPECT_EQ(Played(), 40 * 60);
    t->Get<platform::Clock>().Advance(std::chrono::hours(24));
    // Read with no frame stepped since the clock moved, so the new day must show at once.
    EXPECT_EQ(Played(), 0);
    counter->AddPlayedSeconds(60);
    RestartGame();
    // The restarted clock lacks the earlier 24 hours, so the same step returns to the day the 60
    // seconds belong to.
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
    // A year, 525,600 minutes, still fits a 32-bit int as 31,536,000 seconds. 35,791,395 is the
    // first count that does not: times 60 it gives 2,147,483,700, above 2,147,483,647. A product
    // that wrapped to a negative number would look like a limit already reached.
    for (const int minutes : kLongLimits) {
        settings().SetInt(keys::PlayTimeLimitMinutes, minutes);
        Open("CarSelect");
        t.StepFrames(1);
        EXPECT_EQ(t->sceneName(), "CarSelect") << minutes << " minutes";
    }
}

TEST_F(PlayTimeTest, OnceTheLimitIsReachedTheNextHubScreenGivesWayToTheRestScreen) {
    core::SetPlayTimeLimitMinutes(t.engine(), 15);
    // This makes 899 of 900 seconds; the single second added later reaches the limit.
    counter->AddPlayedSeconds(14 * 60 + 59);
    Open("CarSelect");
    t.StepFrames(1);
    ASSERT_EQ(t->sceneName(), "CarSelect") << "a second short of the limit";
    counter->AddPlayedSeconds(1);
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
    // The back key quits on the main menu, so staying on this scene is not proof enough.
    EXPECT_FALSE(t->app().quitRequested());

    TapOn("Parents");
    AnswerTheGate();
    EXPECT_EQ(t->sceneName(), "MainMenu");
    EXPECT_EQ(Played(), 0) << "today's count starts again";
    // LastScene decides where some back keys lead, so the rest screen must not be left in it.
    EXPECT_NE(settings().GetString(keys::LastScene), "RestScreen");
    EXPECT_TRUE(core::SoundManager::instance->backgroundMusicPlayer->isPlaying());
}

TEST_F(PlayTimeTest, ThePlayTimeTabStoresTheChosenLimitAndShowsTodaysPlay) {
    counter->AddPlayedSeconds(12 * 60 + 30);
    Open("ParentsPage");
    TapOn("PlayTimeTab");
    EXPECT_TRUE(t->Find("Limit0")->GetComponent<platform::Toggle>()->isOn());
    // 750 seconds are 12.5 minutes; the half minute is dropped.
    EXPECT_EQ(t->Find("PlayedToday")->GetComponent<platform::Text>()->text, "Played today: 12 minutes");
    TapOn("Limit30");
    EXPECT_EQ(core::PlayTimeLimitMinutes(t.engine()), 30);
    EXPECT_FALSE(t->Find("Limit0")->GetComponent<platform::Toggle>()->isOn());
    TapOn("Limit30");
    EXPECT_TRUE(t->Find("Limit30")->GetComponent<platform::Toggle>()->isOn()) << "a choice, not a switch";

    Open("ParentsPage");
    TapOn("PlayTimeTab");
    EXPECT_TRUE(t->Find("Limit30")->GetComponent<platform::Toggle>()->isOn());
}

}  // namespace
