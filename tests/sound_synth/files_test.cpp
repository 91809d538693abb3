#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "generated_clips.h"
#include "support/temp_dir.h"
#include "synth/catalogue.h"
#include "synth/wav_writer.h"
#include "wav_reader.h"

namespace {

namespace fs = std::filesystem;

TEST(SoundFiles, WriteAllClipsWritesEveryClipIntoANewFolder) {
    testing_support::TempDir dir;
    const fs::path folder = dir.path() / "nested" / "sounds";
    std::ostringstream errors;
    ASSERT_TRUE(sound_synth::WriteAllClips(folder, errors)) << errors.str();
    EXPECT_EQ(errors.str(), "");
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder)) {
        written.insert(entry.path().stem().string());
        EXPECT_EQ(entry.path().extension(), ".wav");
        EXPECT_TRUE(testing_support::ParseWav(testing_support::ReadFileBytes(entry.path())).has_value()) << entry.path();
    }
    EXPECT_EQ(written, sound_synth_test::ExpectedClipNames());
}

TEST(SoundFiles, AFolderThatCannotBeCreatedIsReportedByName) {
    testing_support::TempDir dir;
    const fs::path blocker = dir.path() / "not_a_folder";
    std::ofstream(blocker) << "x";
    std::ostringstream errors;
    EXPECT_FALSE(sound_synth::WriteAllClips(blocker / "sounds", errors));
    EXPECT_NE(errors.str().find("not_a_folder"), std::string::npos) << errors.str();
}

TEST(SoundFiles, EmptyClipStillMakesAValidFile) {
    const auto wav = testing_support::ParseWav(sound_synth::EncodeWav({}));
    ASSERT_TRUE(wav.has_value());
    EXPECT_TRUE(wav->samples.empty());
}

TEST(SoundFiles, SamplesBeyondFullScaleAreClampedNotWrapped) {
    const auto wav = testing_support::ParseWav(sound_synth::EncodeWav({1.5f, -1.5f, 0.5f}));
    ASSERT_TRUE(wav.has_value());
    ASSERT_EQ(wav->samples.size(), 3u);
    EXPECT_GT(wav->samples[0], 0.999f);
    EXPECT_LT(wav->samples[1], -0.999f);
    EXPECT_NEAR(wav->samples[2], 0.5f, 1e-4f);
}

// The committed sounds are what the game ships; a clip added without running the `sounds` target, or
// a leftover file of a removed clip, shows up here.
TEST(SoundFiles, CommittedSoundsAreExactlyTheAuthoredClips) {
    const fs::path folder = fs::path(HILLHOP_ASSET_DIR) / "sounds";
    std::set<std::string> committed;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".wav") committed.insert(entry.path().stem().string());
    }
    EXPECT_EQ(committed, sound_synth_test::ExpectedClipNames());
}

// The committed files were written by an earlier run of the synthesiser, in another process and
// possibly another build type: matching them byte for byte shows generation depends on nothing but
// the code, and that the committed sounds are up to date.
TEST(SoundFiles, GenerationReproducesTheCommittedSoundsToTheByte) {
    const fs::path folder = fs::path(HILLHOP_ASSET_DIR) / "sounds";
    for (const sound_synth::Clip& clip : sound_synth_test::GeneratedClips()) {
        const fs::path path = folder / (clip.name + ".wav");
        if (!fs::exists(path)) continue;  // reported by the test above
        EXPECT_TRUE(testing_support::ReadFileBytes(path) == sound_synth::EncodeWav(clip.samples))
            << clip.name << " differs; run `cmake --build <dir> --target sounds`";
    }
}

}  // namespace
