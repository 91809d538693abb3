/*
 * Drives whole level scenes through the LevelTest fixture and checks what a finish, a pause or a
 * button leaves behind: the next scene, the stored level status, the coin count, the analytics
 * events and the car's engine sound. Where a test needs settings, it writes them before Load, so
 * that the level starts with them. It then acts through Click, PressBack or CrossFinish and steps
 * simulated frames or seconds before it looks at the result. The steps matter, because a scene
 * change asked for by a click is checked a frame later and the celebration after the finish runs
 * on stepped time.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "level_fixture.h"
#include "levels/collect/bone_manager.h"
#include "platform/services/analytics.h"
#include "platform/ui/text.h"

namespace {

using ::testing::ElementsAre;

// The pointer leads into the component's own string, so use it at once, before the text changes or
// the scene goes. The object must exist and have a Text to find, since neither lookup is checked
// here.
const char* TextOf(platform::SceneObject* object) {
    return object->GetComponentInChildren<platform::Text>()->text.c_str();
}

TEST_F(LevelTest, FinishingRecordsTheLevelAndNextLoadsTheFollowingOne) {
    settings().SetString(core::keys::SelectedTheme, "KidsRoom");
    Load("KidsRoomLevel1");
    EXPECT_STREQ(TextOf(engine().FindWithTag("LevelText")), "Level 1");

    FinishAndWaitForPanel();
    platform::SceneObject* panel = engine().FindWithTag("PanelCompleted");
    ASSERT_NE(panel, nullptr);
    // Level indices count from 0 while scene names count from 1, so KidsRoomLevel1 is index 0.
    // Index 1 staying 0 shows that a finish marks its own level and not the one it leads to.
    EXPECT_EQ(core::UserData::GetLevelStatus("KidsRoom", 0), 1);
    EXPECT_EQ(core::UserData::GetLevelStatus("KidsRoom", 1), 0);

    Click(panel->FindChild("ButtonNext"));
    test.StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "KidsRoomLevel2");
}

TEST_F(LevelTest, AProgressFileThatCannotBeWrittenLeavesTheGameOnTheCompletedPanel) {
    settings().SetString(core::keys::SelectedTheme, "KidsRoom");
    // Something in the way of the file the save writes first, as a full disk would be.
    std::filesystem::create_directories(test.dataDir().path() / "UserData.dat.tmp");
    Load("KidsRoomLevel1");
    FinishAndWaitForPanel();
    ASSERT_NE(engine().FindWithTag("PanelCompleted"), nullptr);
    // Exactly one line is expected, so a failed save may not be repeated or reported every frame.
    // The log counts levels from 1, unlike the index 0 in the next check.
    EXPECT_EQ(test.log().Matching("Progress: level 1 of KidsRoom not saved").size(), 1u);
    EXPECT_EQ(core::UserData::GetLevelStatus("KidsRoom", 0), 1) << "kept in memory";
    Click(engine().FindWithTag("PanelCompleted")->FindChild("ButtonNext"));
    test.StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "KidsRoomLevel2");
}

TEST_F(LevelTest, TheCelebrationTakesAboutFourteenSecondsAndThenRecordsTheLevel) {
    settings().SetString(core::keys::SelectedTheme, "Beach");
    Load("BeachLevel4");
    CrossFinish();
    // The two steps bracket the moment: nothing may have happened at 14.2 seconds, and both the
    // panel and the record must be there at 14.6. BeachLevel4 is index 3.
    test.StepSeconds(14.2);
    EXPECT_EQ(engine().FindWithTag("PanelCompleted"), nullptr);
    EXPECT_EQ(core::UserData::GetLevelStatus("Beach", 3), 0);
    test.StepSeconds(0.4);
    EXPECT_NE(engine().FindWithTag("PanelCompleted"), nullptr);
    EXPECT_EQ(core::UserData::GetLevelStatus("Beach", 3), 1);
}

TEST_F(LevelTest, EachCompletedPanelButtonSendsItsEventAndLeadsOn) {
    struct Case {
        const char* button;
        const char* value;
        const char* scene;
    };
    for (const Case& c : {Case{"ButtonMenu", "menu_button", "LevelSelect"},
                          Case{"ButtonReplay", "replay_button", "KidsRoomLevel1"},
                          Case{"ButtonNext", "next_button", "KidsRoomLevel2"}}) {
        // Each round loads the level again, because the click of the round before has left it or
        // restarted it.
        Load("KidsRoomLevel1");
        FinishAndWaitForPanel();
        auto& analytics = engine().Get<platform::Analytics>();
        // Loading and finishing may have sent events of their own. Clearing here lets ElementsAre
        // demand exactly one event, the button's.
        analytics.ClearSent();
        Click(engine().FindWithTag("PanelCompleted")->FindChild(c.button));
        EXPECT_THAT(analytics.sent(), ElementsAre(platform::AnalyticsEvent{
                                          "SelectContent", "completed_panel_button_clicked", c.value}));
        test.StepFrames(1);
        EXPECT_EQ(engine().sceneName(), c.scene) << c.button;
    }
}

TEST_F(LevelTest, LevelNineLeadsBackToTheLevelSelect) {
    Load("ParkLevel9");
    FinishAndWaitForPanel();
    // There is no tenth level to go on to, so the same button that elsewhere loads the following
    // level must lead to the level select.
    Click(engine().FindWithTag("PanelCompleted")->FindChild("ButtonNext"));
    test.StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "LevelSelect");
}

TEST_F(LevelTest, ASpinWheelRideRecordsNothingAndLeadsToTheCarSelect) {
    settings().SetString(core::keys::SelectedTheme, "KidsRoom");
    // The flag has to be stored before the level loads and stays 1 during the ride; leaving
    // through the menu button puts it back to 0.
    settings().SetInt(core::keys::SpinWheelUsed, 1);
    settings().SetString(core::keys::OldCarSelected, "Tractor");
    Load("KidsRoomLevel1");
    ASSERT_NE(engine().FindWithTag("Player"), nullptr) << "the authored car stays while no old car exists";
    FinishAndWaitForPanel();
    platform::SceneObject* panel = engine().FindWithTag("PanelCompleted");
    ASSERT_NE(panel, nullptr);
    // The celebration has run and the panel is up, yet the status is still 0: a ride ends like a
    // normal finish but does not count as progress.
    EXPECT_EQ(core::UserData::GetLevelStatus("KidsRoom", 0), 0);
    EXPECT_FALSE(panel->FindChild("ButtonReplay")->activeSelf());
    EXPECT_FALSE(panel->FindChild("ButtonNext")->activeSelf());
    EXPECT_TRUE(panel->FindChild("ButtonMenu")->activeSelf());

    engine().Get<platform::Analytics>().ClearSent();
    Click(panel->FindChild("ButtonMenu"));
    test.StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "CarSelect");
    // The default of -1 tells a stored 0 from a key that is missing, so the flag must really have
    // been written back.
    EXPECT_EQ(settings().GetInt(core::keys::SpinWheelUsed, -1), 0);
    EXPECT_TRUE(engine().Get<platform::Analytics>().sent().empty());
}

TEST_F(LevelTest, PauseStopsTimeAndTheBackKeyResumes) {
    Load("KidsRoomLevel1");
    Click(Named("ButtonPause"));
    EXPECT_EQ(engine().time().timeScale(), 0);
    EXPECT_NE(engine().FindWithTag("PanelOverlay"), nullptr);
    // The time scale is 0 here, so the way out of the pause must not wait on scaled time.
    PressBack();
    EXPECT_EQ(engine().time().timeScale(), 1);
    EXPECT_EQ(engine().FindWithTag("PanelOverlay"), nullptr);
}

TEST_F(LevelTest, ABoneCaughtAsTheGamePausesWaitsUnderThePausePanel) {
    Load("KidsRoomLevel1");
    // The bone is caught before the pause, so its flight to the counter has begun when time stops.
    engine().FindObjectOfType<levels::BoneManager>()->BoneCollected({0, 0}, "Coin1");
    Click(Named("ButtonPause"));
    test.StepSeconds(1);
    const platform::SceneObject* flight = engine().Find("Coin1UI");
    ASSERT_NE(flight, nullptr) << "the flight should stand still while paused";
    const auto& layers = engine().FindWithTag("Canvas")->transform().children();
    // Gives an object's place among the canvas's direct children, where a lower place is drawn
    // earlier and so lies underneath. For an object that is not a direct child it gives the number
    // of children, so the flight has to sit directly on the canvas to pass the checks below.
    const auto drawnAt = [&](const platform::SceneObject* object) {
        return std::find(layers.begin(), layers.end(), &object->transform()) - layers.begin();
    };
    EXPECT_LT(drawnAt(flight), drawnAt(engine().FindWithTag("PanelOverlay")));
    EXPECT_LT(drawnAt(flight), drawnAt(Named("PanelPause")));
}

TEST_F(LevelTest, TheBackKeyWaitsForTheCompletedPanel) {
    Load("KidsRoomLevel1");
    CrossFinish();
    test.StepSeconds(1);
    // One second into the celebration the key must do nothing at all: no pause, which would set
    // the time scale to 0, and no way out of the scene.
    PressBack();
    EXPECT_EQ(engine().time().timeScale(), 1);
    EXPECT_EQ(engine().sceneName(), "KidsRoomLevel1");
    // With the second before, this makes 15 seconds, past the 14.6 by which the panel is up. From
    // then on the key leads to the level select.
    test.StepSeconds(14);
    PressBack();
    EXPECT_EQ(engine().sceneName(), "LevelSelect");
}

TEST_F(LevelTest, SevenOnePointBonesShowOnThePanel) {
    settings().SetInt(core::keys::CoinCount, 5);
    Load("KidsRoomLevel1");
    auto* bones = engine().FindObjectOfType<levels::BoneManager>();
    ASSERT_NE(bones, nullptr);
    // All seven are caught without a frame between them, so overlapping flights must each still
    // count. The stored total goes from 5 to 12, while the panel shows only the 7 of this level.
    for (int i = 0; i < 7; ++i) bones->BoneCollected({0, 0}, "Coin1");
    test.StepSeconds(1);
    EXPECT_EQ(settings().GetInt(core::keys::CoinCount, 0), 12);
    FinishAndWaitForPanel();
    EXPECT_STREQ(TextOf(engine().FindWithTag("PanelCompleted")), "x 7");
}

TEST_F(LevelTest, DuringASpinWheelRideThePauseMenuLeadsToTheCarSelectQuietly) {
    settings().SetInt(core::keys::SpinWheelUsed, 1);
    Load("KidsRoomLevel1");
    Click(Named("ButtonPause"));
    platform::SceneObject* panel = Named("PanelPause");
    EXPECT_FALSE(panel->FindChild("ButtonReplay")->activeSelf());
    auto& analytics = engine().Get<platform::Analytics>();
    analytics.ClearSent();
    Click(panel->FindChild("ButtonMenu"));
    test.StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "CarSelect");
    EXPECT_EQ(settings().GetInt(core::keys::SpinWheelUsed, -1), 0);
    // Pausing set the time scale to 0. Leaving through the menu has to restore it, or the next
    // scene would start with its time standing still.
    EXPECT_EQ(engine().time().timeScale(), 1);
    EXPECT_TRUE(analytics.sent().empty());
}

TEST_F(LevelTest, ButtonsSendTheirEvents) {
    Load("KidsRoomLevel1");
    auto& analytics = engine().Get<platform::Analytics>();
    analytics.ClearSent();
    Click(Named("ButtonPause"));
    Click(Named("PanelPause")->FindChild("ButtonContinue"));
    // Continue closed the pause panel, so the game is paused a second time to reach the replay
    // button. That is why the pause event appears twice in the expected list.
    Click(Named("ButtonPause"));
    Click(Named("PanelPause")->FindChild("ButtonReplay"));
    using E = platform::AnalyticsEvent;
    EXPECT_THAT(analytics.sent(), ElementsAre(E{"SelectContent", "gameplay_button_clicked", "pause_button"},
                                              E{"SelectContent", "pause_panel_button_clicked", "play_button"},
                                              E{"SelectContent", "gameplay_button_clicked", "pause_button"},
                                              E{"SelectContent", "pause_panel_button_clicked", "replay_button"}));
    test.StepFrames(1);
    // Replay loads the scene it came from, so the name is the same as before; the time scale of 1
    // shows that the pause ended with it.
    EXPECT_EQ(engine().sceneName(), "KidsRoomLevel1");
    EXPECT_EQ(engine().time().timeScale(), 1);
}

// The car plays its engine on its own source, not through a sound singleton: the parents' effects
// switch still silences it, and the music switch does not.
TEST_F(LevelTest, TheEffectsSwitchSilencesTheCarsEngineAndTheMusicSwitchLeavesIt) {
    settings().SetString(core::keys::SelectedTheme, "KidsRoom");
    struct Case {
        int effectsOn, musicOn;
        std::size_t enginePlays;
    };
    // The switches are set against each other: effects off with music on gives 0 plays, effects on
    // with music off gives 1. An engine that followed the music switch would fail both rounds.
    for (const Case& c : {Case{0, 1, 0}, Case{1, 0, 1}}) {
        settings().SetInt(core::keys::SoundEffectsOn, c.effectsOn);
        settings().SetInt(core::keys::MusicOn, c.musicOn);
        platform::SilentBackend& recorder = *engine().Get<platform::Audio>().recorder();
        // Plays are counted since the last Clear, so the second round does not see those of the
        // first. A count of 1 after a whole second also means the loop is started once and not
        // again each frame.
        recorder.Clear();
        Load("KidsRoomLevel1");
        test.StepSeconds(1);
        EXPECT_EQ(recorder.PlaysOf("engine_loop").size(), c.enginePlays) << "effects " << c.effectsOn;
    }
}

}  // namespace
