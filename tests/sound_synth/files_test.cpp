#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "generated_clips.h"
#include "temp_dir.h"
#include "synth/catalogue.h"
#include "synth/wav_writer.h"
#include "wav_reader.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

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
        EXPECT_TRUE(sound_synth_test::ParseWav(ReadBytes(entry.path())).has_value()) << entry.path();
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
    const auto wav = sound_synth_test::ParseWav(sound_synth::EncodeWav({}));
    ASSERT_TRUE(wav.has_value());
    EXPECT_TRUE(wav->samples.empty());
}

TEST(SoundFiles, SamplesBeyondFullScaleAreClampedNotWrapped) {
    const auto wav = sound_synth_test::ParseWav(sound_synth::EncodeWav({1.5f, -1.5f, 0.5f}));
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

}  // namespace
