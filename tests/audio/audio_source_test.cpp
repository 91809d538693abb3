/*
 * Exercises audio sources from start to stop against the silent back end, whose recorder lists
 * each play with its gain, pitch and source and counts the stops. The fixture writes two short
 * tones, then builds the engine and installs the audio on it. Time passes only through Frames, in
 * steps of a sixtieth of a second, so the lengths 0.5 s for "beep" and 1 s for "music" translate
 * into frame counts. Most checks compare isPlaying with what the recorder saw.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "log_recorder.h"
#include "platform/audio/audio.h"
#include "platform/scene/engine.h"
#include "temp_dir.h"
#include "wav_files.h"

namespace {

using platform::Audio;
using platform::AudioSource;

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        // The lengths matter: the frame counts in the tests are worked out from 0.5 s and 1 s. The
        // files are written before any clip is asked for.
        audio_test::WriteWav(assets.path() / "sounds" / "beep.wav", audio_test::Tone(0.5), 1, 44100);
        audio_test::WriteWav(assets.path() / "sounds" / "music.wav", audio_test::Tone(1.0), 1, 44100);
        engine = std::make_unique<platform::Engine>(platform::EngineConfig{data.path(), assets.path(), 1});
        audio = &Audio::Install(*engine, "silent");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1 / 60.0f);
    }
    AudioSource& Source(const char* name) { return engine->CreateObject(name).AddComponent<AudioSource>(); }
    platform::SilentBackend& recorder() { return *audio->recorder(); }

    // Members are destroyed in reverse order: the engine goes first, while its directories still
    // exist and the log is still recording.
    testing_support::LogRecorder log;
    testing_support::TempDir data, assets;
    std::unique_ptr<platform::Engine> engine;
    Audio* audio = nullptr;
};

TEST_F(AudioSourceTest, ClipsAreLoadedOnceByName) {
    auto a = audio->LoadClip("beep");
    EXPECT_EQ(a, audio->LoadClip("beep"));
    EXPECT_FALSE(a->empty());
    EXPECT_EQ(a->name(), "beep");
}

TEST_F(AudioSourceTest, AMissingClipLogsOnceAndPlaysNothing) {
    auto clip = audio->LoadClip("nothing_here");
    audio->LoadClip("nothing_here");
    // The second request must stay quiet, so exactly one line may name the clip.
    EXPECT_EQ(log.Matching("nothing_here").size(), 1u);
    AudioSource& source = Source("Player");
    source.clip = clip;
    source.Play();
    source.PlayOneShot(clip);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(recorder().plays().empty());
}

TEST_F(AudioSourceTest, ANameThatIsNotPlainIsNotLookedUp) {
    // From the sounds folder this path leads back to beep.wav, which exists. An empty clip
    // therefore shows that the name was refused, not that the file was missing.
    auto clip = audio->LoadClip("../sounds/beep");
    EXPECT_TRUE(clip->empty());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndDoNotStopTheMainSound) {
    AudioSource& source = Source("Effects");
    source.clip = audio->LoadClip("music");
    source.loop = true;
    source.Play();
    auto beep = audio->LoadClip("beep");
    source.PlayOneShot(beep);
    source.PlayOneShot(beep, 0.4f);
    Frames(1);
    EXPECT_TRUE(source.isPlaying());
    auto beeps = recorder().PlaysOf("beep");
    ASSERT_EQ(beeps.size(), 2u);
    EXPECT_FLOAT_EQ(beeps[0].volumeScale, 1);
    EXPECT_FLOAT_EQ(beeps[1].volumeScale, 0.4f);
    EXPECT_TRUE(beeps[1].oneShot);
    EXPECT_EQ(beeps[1].sourceName, "Effects");
    EXPECT_EQ(beeps[1].source, source.serial());
    // No stop at all means that neither the two beeps nor the looping music cut another sound
    // short.
    EXPECT_EQ(recorder().stopCount(), 0);
}

// A burst of one sound (a shower of coins) is heard as two copies at a time, from any sources: each
// new copy starts and cuts the oldest short, and the clip's main sounds count for nothing.
TEST_F(AudioSourceTest, AClipSoundsAtMostTwiceAtOnceAsAOneShot) {
    AudioSource& first = Source("Coins");
    AudioSource& second = Source("MoreCoins");
    second.clip = audio->LoadClip("beep");
    second.loop = true;
    // This looping main sound uses the same clip as the copies, to show that it neither takes one
    // of the two places nor gets cut.
    second.Play();
    auto beep = audio->LoadClip("beep");
    first.PlayOneShot(beep);
    second.PlayOneShot(beep);
    EXPECT_EQ(recorder().CopiesSounding("beep"), 2);
    // The third copy replaces the first although another source asks for it or holds the rest: the
    // limit belongs to the clip, not to the source.
    first.PlayOneShot(beep);
    EXPECT_EQ(recorder().CopiesSounding("beep"), 2) << "the oldest copy gave way";
    Frames(20);  // 0.33 s: the newest two are still sounding
    first.PlayOneShot(beep);
    EXPECT_EQ(recorder().CopiesSounding("beep"), 2);
    Frames(40);  // past the 0.5 s they last
    EXPECT_EQ(recorder().CopiesSounding("beep"), 0);
    // One looping main sound and four one-shots; the copies that were cut still count as started.
    EXPECT_EQ(recorder().PlaysOf("beep").size(), 5u) << "every copy started";
    EXPECT_TRUE(second.isPlaying()) << "the main sound is never cut";
}

TEST_F(AudioSourceTest, VolumeScaleIsKeptBetweenZeroAndTwoAndMultipliesTheVolume) {
    AudioSource& source = Source("Effects");
    source.volume = 0.5f;
    auto beep = audio->LoadClip("beep");
    // The scales become 0, 1.7 and 2. With volume 0.5 the last two give gains of 0.5 * 1.7 = 0.85
    // and 0.5 * 2 = 1.
    for (float scale : {-1.0f, 1.7f, 5.0f}) source.PlayOneShot(beep, scale);
    const auto& plays = recorder().plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_FLOAT_EQ(plays[0].volumeScale, 0);
    EXPECT_FLOAT_EQ(plays[1].gain, 0.85f);
    EXPECT_FLOAT_EQ(plays[2].volumeScale, 2);
    EXPECT_FLOAT_EQ(plays[2].gain, 1);
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAfterItsLengthOverThePitch) {
    AudioSource& source = Source("Engine");
    source.clip = audio->LoadClip("beep");
    source.pitch = 2;
    source.Play();
    Frames(12);  // 0.2 s of the 0.25 s it lasts at double speed
    EXPECT_TRUE(source.isPlaying());
    // 18 frames make 0.3 s, past the 0.25 s; at pitch 1 the clip would still be sounding.
    Frames(6);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(recorder().plays()[0].pitch, 2);
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEnds) {
    AudioSource& source = Source("Music");
    source.clip = audio->LoadClip("music");
    source.loop = true;
    source.Play();
    // 1.5 s is longer than the 1 s clip, so only the loop can keep it playing.
    Frames(90);
    EXPECT_TRUE(source.isPlaying());
    source.Play();
    // Play on a sounding source counts as a new start instead of being ignored.
    EXPECT_EQ(recorder().PlaysOf("music").size(), 2u);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingASourceStopsAllItPlays) {
    AudioSource& disabled = Source("A");
    AudioSource& destroyed = Source("B");
    for (AudioSource* s : {&disabled, &destroyed}) {
        s->clip = audio->LoadClip("music");
        s->loop = true;
        s->Play();
        // Each source now holds two sounds, a main one and a one-shot, so silencing a source adds
        // two to the stop count.
        s->PlayOneShot(audio->LoadClip("beep"));
    }
    disabled.SetEnabled(false);
    EXPECT_FALSE(disabled.isPlaying());
    EXPECT_EQ(recorder().stopCount(), 2);
    engine->Destroy(destroyed.gameObject());
    // The stops are counted after one more frame, so they need not happen inside Destroy itself.
    // One frame is far too short for the 0.5 s beep to end on its own.
    Frames(1);
    EXPECT_EQ(recorder().stopCount(), 4);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
    // The clip and playOnAwake get their values inside the build, before the source starts up.
    // Nothing here calls Play, so the sound can only come from EndBuild.
    engine->BeginBuild();
    AudioSource& source = Source("Music");
    source.clip = audio->LoadClip("music");
    source.playOnAwake = true;
    engine->EndBuild();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PitchChangesReachAPlayingSound) {
    AudioSource& source = Source("Engine");
    source.clip = audio->LoadClip("beep");
    source.Play();
    Frames(6);  // 0.1 s played, 0.4 s left at pitch 1
    source.pitch = 4;
    // At pitch 1 the 13 frames would cover only 0.22 s of the 0.5 s, so the end shows that the new
    // pitch took hold midway.
    Frames(7);  // left 0.1 s at pitch 4: over after about 6 more frames
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioBackEndChoice, AnUnknownBackEndLogsAndIsSilent) {
    // Set up before the engine so that it catches what Install logs. The fixture is not used
    // because it always asks for the silent back end by name.
    testing_support::LogRecorder log;
    testing_support::TempDir data;
    platform::Engine engine(platform::EngineConfig{data.path(), {}, 1});
    Audio& audio = Audio::Install(engine, "speakers");
    EXPECT_STREQ(audio.backEndName(), "silent");
    EXPECT_EQ(log.Matching("speakers").size(), 1u);
}

TEST_F(AudioSourceTest, AMutedGroupStartsNothingAndStopsItsMainSoundsButLetsOneShotsEnd) {
    AudioSource& music = Source("Music");
    music.clip = audio->LoadClip("music");
    music.loop = true;
    music.group = platform::AudioGroup::Music;
    AudioSource& effects = Source("Effects");
    effects.clip = audio->LoadClip("music");
    effects.loop = true;
    music.Play();
    effects.Play();
    effects.PlayOneShot(audio->LoadClip("beep"));
    // Three so far: two main sounds and one beep. Comparing with this number later shows that a
    // muted group starts neither kind of sound.
    const std::size_t played = recorder().plays().size();

    audio->SetMuted(platform::AudioGroup::Music, true);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(effects.isPlaying());
    music.Play();
    music.PlayOneShot(audio->LoadClip("beep"));
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(recorder().plays().size(), played);

    audio->SetMuted(platform::AudioGroup::Effects, true);
    EXPECT_FALSE(effects.isPlaying());
    effects.PlayOneShot(audio->LoadClip("beep"));
    EXPECT_EQ(recorder().plays().size(), played);
    // The two stops are the main sounds of the two groups; a third would mean the beep had been
    // cut. No frame runs in this test, so the beep cannot have ended by itself.
    EXPECT_EQ(recorder().stopCount(), 2) << "the one-shot already under way plays to its end";

    audio->SetMuted(platform::AudioGroup::Music, false);
    EXPECT_FALSE(music.isPlaying()) << "unmuting starts nothing by itself";
    // The source is still usable after the mute: an explicit Play is all it takes.
    music.Play();
    EXPECT_TRUE(music.isPlaying());
}

}  // namespace
