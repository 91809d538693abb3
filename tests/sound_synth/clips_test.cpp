#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "generated_clips.h"
#include "synth/wav_writer.h"
#include "wav_reader.h"

namespace {

using sound_synth::Clip;
using sound_synth::ClipKind;
using sound_synth_test::GeneratedClips;
using testing_support::ParseWav;

constexpr float kMinusOneDb = 0.891251f;

double Seconds(const std::vector<float>& samples) {
    return static_cast<double>(samples.size()) / 44100.0;
}

float PeakOf(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to && i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(SoundClips, EveryAuthoredClipIsGeneratedOnceUnderASafeFileName) {
    std::set<std::string> seen;
    for (const Clip& clip : GeneratedClips()) {
        EXPECT_TRUE(seen.insert(clip.name).second) << "duplicate " << clip.name;
        EXPECT_TRUE(std::all_of(clip.name.begin(), clip.name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        })) << clip.name;
    }
    EXPECT_EQ(seen, sound_synth_test::ExpectedClipNames());
}

// Generating every clip takes most of a second, so each test below checks every clip for a group of
// properties rather than one property per test.
TEST(SoundClips, EveryClipIsMono16BitAt44100BelowMinusOneDbAndOfFittingLength) {
    for (const Clip& clip : GeneratedClips()) {
        SCOPED_TRACE(clip.name);
        const auto wav = ParseWav(sound_synth::EncodeWav(clip.samples));
        ASSERT_TRUE(wav.has_value());
        EXPECT_EQ(wav->format, 1);
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->sampleRate, 44100);
        EXPECT_EQ(wav->bitsPerSample, 16);
        ASSERT_EQ(wav->samples.size(), clip.samples.size());
        const float peak = PeakOf(wav->samples, 0, wav->samples.size());
        EXPECT_LT(peak, kMinusOneDb);
        EXPECT_GT(peak, 0.25f) << "clip is nearly silent";

        const double seconds = Seconds(clip.samples);
        EXPECT_GT(seconds, 0.05);
        switch (clip.kind) {
            case ClipKind::OneShot:
                EXPECT_LT(seconds, 1.5);
                break;
            case ClipKind::LongOneShot:
                EXPECT_LT(seconds, 3.5);
                break;
            case ClipKind::Loop: {
                // Tunes are long loops, a tool's or an engine's sound a short one.
                const bool tune = clip.name == "menu_music" || clip.name == "lullaby";
                EXPECT_LE(seconds, tune ? 16.0 : 2.0);
                EXPECT_GE(seconds, tune ? 8.0 : 0.5);
                break;
            }
        }
    }
}

// One-shots must start and end in silence; a loop's seam must not click: the jump from its last sample
// to its first is no larger than the clip's ordinary sample-to-sample motion.
TEST(SoundClips, OneShotsStartAndEndInSilenceAndLoopsJoinSmoothly) {
    constexpr std::size_t kHalfMillisecond = 22;
    for (const Clip& clip : GeneratedClips()) {
        SCOPED_TRACE(clip.name);
        const auto& s = clip.samples;
        if (clip.kind != ClipKind::Loop) {
            EXPECT_LT(std::abs(s.front()), 0.002f);
            EXPECT_LT(std::abs(s.back()), 0.002f);
            EXPECT_LT(PeakOf(s, 0, kHalfMillisecond), 0.1f);
            EXPECT_LT(PeakOf(s, s.size() - kHalfMillisecond, s.size()), 0.1f);
            continue;
        }
        double meanStep = 0.0;
        for (std::size_t i = 1; i < s.size(); ++i) meanStep += std::abs(s[i] - s[i - 1]);
        meanStep /= static_cast<double>(s.size() - 1);
        EXPECT_LE(std::abs(s.front() - s.back()), 4.0 * meanStep + 0.005);
    }
}

}  // namespace
