/*
 * Checks the music and effects switches on the parents' page: what they silence at once, and what
 * stays silent in later scenes and after a restart. The tests tap a switch, move on through the
 * game and compare the sounds the silent audio recorder has noted, along with the settings that
 * carry the choice over.
 */
#include <gtest/gtest.h>

#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "hub_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/selectable.h"

namespace {

namespace keys = core::keys;
using menus_testing::HubTest;

class SoundSwitchesTest : public HubTest {
  protected:
    // Counts how often the music was started, while MusicPlaying() tells whether it sounds now; a
    // restart of the tune shows in the first alone.
    std::size_t MusicPlays() { return audio->recorder()->PlaysOf("menu_music").size(); }
    bool MusicPlaying() { return core::SoundManager::instance->backgroundMusicPlayer->isPlaying(); }
    platform::Toggle& Switch(const char* name) { return *t->Find(name)->GetComponent<platform::Toggle>(); }
    // From the main menu to the sound tab of the parents' page, the way the gate's answer leads.
    void OpenSettingsTab() {
        Open("MainMenu");
        // Calls the page's loader directly, so no question has to be answered on the way.
        manager().LoadParentsPage();
        t.StepFrames(1);
        ASSERT_EQ(t->sceneName(), "ParentsPage");
        TapOn("SettingsTab");
    }
};

TEST_F(SoundSwitchesTest, TheMusicSwitchStopsTheMusicAtOnceAndTheMainMenuStaysSilent) {
    OpenSettingsTab();
    ASSERT_TRUE(MusicPlaying());
    ASSERT_TRUE(Switch("MusicSwitch").isOn());
    TapOn("MusicSwitch");
    EXPECT_FALSE(MusicPlaying());
    EXPECT_EQ(settings().GetInt(keys::MusicOn, -1), 0);

    TapOn("Back");
    t.StepFrames(2);
    ASSERT_EQ(t->sceneName(), "MainMenu");
    EXPECT_FALSE(MusicPlaying());
    // Still the one start from before the switch was tapped: coming back to the main menu did not
    // start the music again.
    EXPECT_EQ(MusicPlays(), 1u);

    OpenSettingsTab();
    EXPECT_FALSE(Switch("MusicSwitch").isOn());
    TapOn("MusicSwitch");
    EXPECT_TRUE(MusicPlaying()) << "back on, the music starts at once";
    EXPECT_EQ(MusicPlays(), 2u);
}

TEST_F(SoundSwitchesTest, TheEffectsSwitchSilencesTheButtonsFromTheNextSoundOn) {
    OpenSettingsTab();
    const std::size_t before = ButtonSounds();
    TapOn("EffectsSwitch");
    // The new setting has to be in force before the switch's own tap sound would play.
    EXPECT_EQ(ButtonSounds(), before) << "switching the effects off is itself silent";
    TapOn("Back");
    t.StepFrames(1);
    ASSERT_EQ(t->sceneName(), "MainMenu");
    TapOn("Play");
    t.StepFrames(1);
    EXPECT_EQ(t->sceneName(), "CarSelect");
    EXPECT_EQ(ButtonSounds(), before);
    EXPECT_TRUE(MusicPlaying()) << "the music has its own switch";
}

TEST_F(SoundSwitchesTest, BothSwitchesAreKeptWhenTheGameIsClosedAndOpenedAgain) {
    OpenSettingsTab();
    TapOn("MusicSwitch");
    TapOn("EffectsSwitch");
    Restart();
    Open("MainMenu");
    TapOn("Parents");
    // The counts begin again with the restarted game, so 0 means that nothing has sounded in this
    // run.
    EXPECT_EQ(MusicPlays(), 0u);
    EXPECT_EQ(ButtonSounds(), 0u);
    // Written straight to the settings, then read by the next run; the same steps now give one
    // sound each, so the zeros above came from the switches.
    settings().SetInt(keys::MusicOn, 1);
    settings().SetInt(keys::SoundEffectsOn, 1);
    Restart();
    Open("MainMenu");
    TapOn("Parents");
    EXPECT_EQ(MusicPlays(), 1u);
    EXPECT_EQ(ButtonSounds(), 1u);
}

}  // namespace
