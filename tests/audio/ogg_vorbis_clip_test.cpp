// The page's sounds are the game's WAVs encoded as Ogg Vorbis at build time: decoded, each must be
// the same sound, as long, at the same rate, and close to the original sample by sample.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "log_recorder.h"
#include "platform/audio/audio_clip.h"
#include "temp_dir.h"
#include "wav_files.h"

namespace {

using platform::AudioClip;

const std::filesystem::path kOggs = HILLHOP_TEST_OGG_DIR;
const std::filesystem::path kWavs = HILLHOP_SOUND_DIR;

// How far below the sound the difference between the two lies, in decibels.
double SignalToNoiseDb(const AudioClip& original, const AudioClip& decoded) {
    double signal = 0, noise = 0;
    for (std::size_t i = 0; i < original.samples().size(); ++i) {
        const double a = original.samples()[i], b = decoded.samples()[i];
        signal += a * a;
        noise += (a - b) * (a - b);
    }
    return 10 * std::log10(signal / std::max(noise, 1.0));
}

TEST(OggVorbisClipTest, DecodesTheGamesSoundsAsTheirWavs) {
    for (const char* name : {"menu_music", "coin"}) {
        SCOPED_TRACE(name);
        const auto wav = AudioClip::LoadWav(name, kWavs / (std::string(name) + ".wav"));
        const auto ogg = AudioClip::Load(name, kOggs / (std::string(name) + ".ogg"));
        ASSERT_FALSE(ogg->empty());
        EXPECT_EQ(ogg->channels(), wav->channels());
        EXPECT_EQ(ogg->sampleRate(), wav->sampleRate());
        ASSERT_EQ(ogg->frameCount(), wav->frameCount());
        EXPECT_GT(SignalToNoiseDb(*wav, *ogg), 20);
    }
}

TEST(OggVorbisClipTest, BadFilesGiveAnEmptyClipAndOneLineNamingTheFile) {
    testing_support::TempDir dir;
    std::ifstream in(kOggs / "coin.ogg", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    audio_test::WriteBytes(dir.path() / "text.ogg", "this is not a sound");
    audio_test::WriteBytes(dir.path() / "headers_only.ogg", whole.substr(0, 200));
    audio_test::WriteWav(dir.path() / "wave_inside.ogg", audio_test::Tone(0.1), 1, 44100);

    for (const char* name : {"text.ogg", "headers_only.ogg", "wave_inside.ogg", "missing.ogg"}) {
        testing_support::LogRecorder log;
        const auto clip = AudioClip::Load(name, dir.path() / name);
        EXPECT_TRUE(clip->empty()) << name;
        EXPECT_EQ(clip->name(), name);
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_NE(log.lines()[0].find(name), std::string::npos) << log.lines()[0];
    }
}

}  // namespace
