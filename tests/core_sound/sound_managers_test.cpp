/*
 * Runs the game's sound managers on a test engine with the silent back end and reads from its
 * recorder which clips were started, by which source and how loud. A builder adds a manager
 * together with its clips, and a static instance then gives access to it. Music and tool loops
 * ignore a new request while they run, whereas one-shot effects may overlap. The tests also settle
 * which copy of a manager stays the singleton, and how the separate switches for effects and music
 * act on them.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/settings/keys.h"
#include "core/sound/sound_builders.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_memory.h"
#include "core/sound/sound_manager_race.h"
#include "core/sound/sound_manager_washing.h"
#include "core/sound/sound_switches.h"
#include "platform/audio/audio.h"
#include "platform/store/settings_store.h"
#include "test_engine.h"

namespace {

using core::SoundManager;

class SoundManagersTest : public ::testing::Test {
  protected:
    // `audio` is a reference to the system installed in the engine of `t`, so `t` must stay
    // declared before it.
    SoundManagersTest() : audio(platform::Audio::Install(t.engine(), "silent")) {}
    platform::SilentBackend& recorder() { return *audio.recorder(); }
    std::size_t PlaysOf(const char* clip) { return recorder().PlaysOf(clip).size(); }

    testing_support::TestEngine t;
    platform::Audio& audio;
};

TEST_F(SoundManagersTest, EveryFieldGetsAClipFromTheSoundsFolder) {
    SoundManager& s = core::AddSoundManager(t.engine());
    core::AddSoundManagerRace(t.engine());
    core::AddSoundManagerWashing(t.engine());
    core::AddSoundManagerMemory(t.engine());
    // The [0] is evaluated only when the check fails, and then the list holds at least one line.
    EXPECT_TRUE(t.log().Matching("Audio:").empty()) << t.log().Matching("Audio:")[0];
    EXPECT_EQ(s.dogBigSound.size(), 3u);
    EXPECT_EQ(core::SoundManagerRace::instance->starSounds.size(), 3u);
    auto& wash = *core::SoundManagerWashing::instance;
    EXPECT_EQ(wash.startSounds.size(), 7u);
    EXPECT_EQ(wash.endSounds.size(), 7u);
    EXPECT_EQ(wash.loopSounds.size(), 7u);
    EXPECT_EQ(wash.loopSounds[6]->name(), "wash_loop_6");
    EXPECT_FALSE(core::SoundManagerMemory::instance->flipSound->empty());
}

TEST_F(SoundManagersTest, MusicThatIsPlayingIsNotRestarted) {
    SoundManager& s = core::AddSoundManager(t.engine());
    s.PlayBackgroundMusic();
    t.StepSeconds(1);
    s.PlayBackgroundMusic();
    EXPECT_EQ(PlaysOf("menu_music"), 1u);
    EXPECT_TRUE(s.backgroundMusicPlayer->isPlaying());
    s.StopBackgroundMusic();
    EXPECT_FALSE(s.backgroundMusicPlayer->isPlaying());
    // After a stop the same call starts the music afresh, which brings the count to 2.
    s.PlayBackgroundMusic();
    EXPECT_EQ(PlaysOf("menu_music"), 2u);
}

TEST_F(SoundManagersTest, TwoCoinSoundsInOneFrameBothPlay) {
    SoundManager& s = core::AddSoundManager(t.engine());
    s.PlayCoinSound();
    s.PlayCoinSound();
    auto coins = recorder().PlaysOf("coin");
    ASSERT_EQ(coins.size(), 2u);
    // No frame runs between the two calls, so both starts bear the same time; neither replaces the
    // other.
    EXPECT_EQ(coins[0].time, coins[1].time);
    EXPECT_EQ(recorder().stopCount(), 0);
}

TEST_F(SoundManagersTest, FallSoundVolumeFollowsTheIntensity) {
    SoundManager& s = core::AddSoundManager(t.engine());
    s.PlayFallSound(0.4f);
    s.PlayFallSound(1.6f);
    auto falls = recorder().PlaysOf("landing");
    ASSERT_EQ(falls.size(), 2u);
    EXPECT_FLOAT_EQ(falls[0].volumeScale, 0.4f);
    // An intensity above 1 comes through whole, since a source accepts volume scales up to 2.
    EXPECT_FLOAT_EQ(falls[1].volumeScale, 1.6f);
}

TEST_F(SoundManagersTest, ARunningToolLoopKeepsItsClipUntilStopped) {
    auto& wash = core::AddSoundManagerWashing(t.engine());
    wash.PlayLoopSound(1);
    t.StepFrames(10);
    // Asking for another loop has no effect while one runs; a caller that wants to change tools
    // must call StopLoopSound first.
    wash.PlayLoopSound(2);
    EXPECT_EQ(wash.backgroundMusicPlayer->clip->name(), "wash_loop_1");
    EXPECT_EQ(PlaysOf("wash_loop_2"), 0u);
    wash.StopLoopSound();
    wash.PlayLoopSound(2);
    EXPECT_EQ(wash.backgroundMusicPlayer->clip->name(), "wash_loop_2");
    EXPECT_EQ(PlaysOf("wash_loop_2"), 1u);
    EXPECT_TRUE(recorder().PlaysOf("wash_loop_2")[0].loop);
}

TEST_F(SoundManagersTest, IndexedSoundsPlayTheirEntry) {
    auto& race = core::AddSoundManagerRace(t.engine());
    auto& wash = core::AddSoundManagerWashing(t.engine());
    race.PlayStarSound(2);
    wash.PlayStartSound(4);
    wash.PlayEndSound(0);
    const auto& plays = recorder().plays();
    ASSERT_EQ(plays.size(), 3u);
    // Star clips are numbered from 1, so index 2 is race_star_3; the wash clips are numbered from
    // 0 and match their index.
    EXPECT_EQ(plays[0].clip, "race_star_3");
    EXPECT_EQ(plays[1].clip, "wash_start_4");
    EXPECT_EQ(plays[2].clip, "wash_end_0");
}

TEST_F(SoundManagersTest, RandomPicksReachEveryClipOfAList) {
    SoundManager& s = core::AddSoundManager(t.engine());
    auto& race = core::AddSoundManagerRace(t.engine());
    auto& wash = core::AddSoundManagerWashing(t.engine());
    struct Case {
        std::function<void()> play;
        const std::vector<platform::AudioClipHandle>* list;
    };
    const Case cases[] = {{[&] { s.PlayDogBigSound(); }, &s.dogBigSound},
                          {[&] { s.PlayDogPuppySound(); }, &s.dogPuppySound},
                          {[&] { s.PlayCatBabySound(); }, &s.catBabySound},
                          {[&] { s.PlayCatScarySound(); }, &s.catScarySound},
                          {[&] { s.PlayCatLadySound(); }, &s.catLadySound},
                          {[&] { race.PlayObstacleSound(); }, &race.obstacleSounds},
                          {[&] { wash.PlayShineSound(); }, &wash.shineSounds}};
    for (const Case& c : cases) {
        // Without this the set would also hold the clips of the cases before.
        recorder().Clear();
        // With three clips and an even pick, the chance that 60 tries miss a given one is
        // (2/3)^60, about 3 in 100 billion.
        for (int i = 0; i < 60; ++i) c.play();
        std::set<std::string> heard, listed;
        for (const auto& p : recorder().plays()) heard.insert(p.clip);
        for (const auto& clip : *c.list) listed.insert(clip->name());
        // Equal sets mean that no listed clip was missed and that nothing outside the list was
        // played.
        EXPECT_EQ(heard, listed);
    }
}

TEST_F(SoundManagersTest, MinigameSingletonsTakeTheNewestCopy) {
    auto& first = core::AddSoundManagerMemory(t.engine());
    auto& second = core::AddSoundManagerMemory(t.engine());
    // Unlike SoundManager, which keeps its first copy, this instance moves to the newest one while
    // the older object lives on.
    EXPECT_EQ(core::SoundManagerMemory::instance.get(), &second);
    EXPECT_FALSE(first.gameObject().IsDestroyed());
    second.PlayFlipSound();
    EXPECT_EQ(recorder().plays().at(0).source, second.audioSource->serial());
}

// Stands in for the menu's scene flow, which starts the music when its scene starts.
class MusicStarter : public platform::Component {
  public:
    void Start() override {
        // When the scene is loaded again, a new starter calls this on the manager that survived,
        // so the music goes on only because a running track is not restarted.
        if (SoundManager::instance) SoundManager::instance->PlayBackgroundMusic();
    }
};

TEST(SoundManagerScenes, LoadingTheFirstSceneAgainKeepsTheFirstSingletonAndItsMusic) {
    testing_support::TestEngine t;
    platform::Audio& audio = platform::Audio::Install(t.engine(), "silent");
    t->sceneTable().Add("MainMenu", [](platform::Engine& e) {
        core::AddSoundManager(e);
        e.CreateObject("SceneFlow").AddComponent<MusicStarter>();
    });
    t->sceneTable().Add("CarSelect", [](platform::Engine& e) { e.CreateObject("Cars"); });
    ASSERT_TRUE(t->LoadSceneNow("MainMenu"));
    SoundManager* first = SoundManager::instance.get();
    t.StepFrames(2);
    ASSERT_TRUE(first && first->backgroundMusicPlayer->isPlaying());
    t->LoadScene("CarSelect");
    t.StepFrames(2);
    // Scene 0 is MainMenu, the first one added. Its builder adds a SoundManager again, and just
    // the first may be left afterwards.
    t->LoadScene(0);
    t.StepFrames(2);

    EXPECT_EQ(t->FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(SoundManager::instance.get(), first);
    EXPECT_TRUE(first->backgroundMusicPlayer->isPlaying());
    EXPECT_EQ(audio.recorder()->PlaysOf("menu_music").size(), 1u);
    EXPECT_EQ(audio.recorder()->stopCount(), 0);
}

// Every singleton reads the parents' switches when it wakes, so each scene's first sound obeys them.
TEST_F(SoundManagersTest, EverySingletonKeepsTheEffectsSwitchAndTheMusicHasItsOwn) {
    // The switch is stored before the managers exist, so they have to pick it up for themselves.
    t->Get<platform::SettingsStore>().SetInt(core::keys::SoundEffectsOn, 0);
    SoundManager& s = core::AddSoundManager(t.engine());
    core::AddSoundManagerRace(t.engine());
    core::AddSoundManagerWashing(t.engine());
    core::AddSoundManagerMemory(t.engine());
    s.PlayButtonSound();
    s.PlayCoinSound();
    s.PlayDogBigSound();
    core::SoundManagerRace::instance->PlayGoSound();
    core::SoundManagerWashing::instance->PlayShineSound();
    core::SoundManagerWashing::instance->PlayLoopSound(1);
    core::SoundManagerMemory::instance->PlayFlipSound();
    s.PlayBackgroundMusic();
    // The seven effect calls leave no trace; the music is the one start recorded.
    ASSERT_EQ(recorder().plays().size(), 1u);
    EXPECT_EQ(recorder().plays()[0].clip, "menu_music");

    // These calls must reach managers that are already awake, and at once: no frame runs before
    // the checks.
    core::SetSoundEffectsOn(t.engine(), true);
    core::SetMusicOn(t.engine(), false);
    EXPECT_FALSE(s.backgroundMusicPlayer->isPlaying());
    // The loop requested while effects were off never started, so this call is not ignored as a
    // repeat.
    core::SoundManagerWashing::instance->PlayLoopSound(1);
    core::SoundManagerMemory::instance->PlayFlipSound();
    s.PlayBackgroundMusic();
    EXPECT_EQ(PlaysOf("wash_loop_1"), 1u) << "a tool's loop is an effect, not music";
    EXPECT_EQ(PlaysOf("memory_flip"), 1u);
    EXPECT_EQ(PlaysOf("menu_music"), 1u);
}

}  // namespace
