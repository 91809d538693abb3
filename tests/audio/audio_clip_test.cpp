/*
 * Checks the WAV loader against small files written to a temporary folder at run time. Good files
 * are compared by samples and format; bad ones must still give a clip object, an empty one that
 * keeps its name, together with a single log line.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "log_recorder.h"
#include "temp_dir.h"
#include "wav_files.h"

namespace {

using platform::AudioClip;

TEST(AudioClipTest, ReadsMonoAndStereoPcm) {
    testing_support::TempDir dir;
    audio_test::WriteWav(dir.path() / "mono.wav", {0, 1000, -1000, 32767}, 1, 22050);
    audio_test::WriteWav(dir.path() / "stereo.wav", {1, 2, 3, 4, 5, 6}, 2, 44100);

    auto mono = AudioClip::LoadWav("mono", dir.path() / "mono.wav");
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->sampleRate(), 22050);
    EXPECT_EQ(mono->samples(), (std::vector<std::int16_t>{0, 1000, -1000, 32767}));

    auto stereo = AudioClip::LoadWav("stereo", dir.path() / "stereo.wav");
    EXPECT_EQ(stereo->channels(), 2);
    // Six interleaved samples over two channels make 6 / 2 = 3 frames, and the length is counted
    // in frames: 3 / 44100 s.
    EXPECT_EQ(stereo->frameCount(), 3u);
    EXPECT_NEAR(stereo->length(), 3.0 / 44100, 1e-9);
}

TEST(AudioClipTest, SkipsUnknownChunksBeforeTheData) {
    testing_support::TempDir dir;
    // RIFF, fmt (mono 8 kHz 16-bit), an odd-sized LIST chunk with its pad byte, then data.
    std::string bytes(
        "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0"
        "LIST\x03\0\0\0abc\0data\x04\0\0\0\x01\0\x02\0",
        60);
    // The string was given its length, 60, because it would otherwise end at the first zero byte,
    // right after RIFF.
    audio_test::WriteBytes(dir.path() / "chunks.wav", bytes);
    auto clip = AudioClip::LoadWav("chunks", dir.path() / "chunks.wav");
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{1, 2}));
}

TEST(AudioClipTest, BadFilesGiveAnEmptyClipAndOneLineNamingTheFile) {
    testing_support::TempDir dir;
    audio_test::WriteBytes(dir.path() / "text.wav", "this is not a sound");
    audio_test::WriteWav(dir.path() / "eight_bit.wav", {1, 2}, 1, 8000, 8);
    audio_test::WriteWav(dir.path() / "surround.wav", {1, 2, 3, 4, 5, 6}, 6, 8000);
    std::string truncated(
        "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0"
        "data\xff\0\0\0\x01\0",
        46);
    // The data chunk claims 255 bytes, but only 2 follow it.
    audio_test::WriteBytes(dir.path() / "truncated.wav", truncated);

    for (const char* name : {"text.wav", "eight_bit.wav", "surround.wav", "truncated.wav", "missing.wav"}) {
        // A new recorder for each name keeps the line count to that file alone; missing.wav was
        // never written.
        testing_support::LogRecorder log;
        auto clip = AudioClip::LoadWav(name, dir.path() / name);
        EXPECT_TRUE(clip->empty()) << name;
        EXPECT_EQ(clip->name(), name);
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_NE(log.lines()[0].find(name), std::string::npos) << log.lines()[0];
    }
}

}  // namespace
