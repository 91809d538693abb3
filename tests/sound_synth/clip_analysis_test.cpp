// The measurements the clip and music tests rely on, checked against signals with known answers.
#include "clip_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace {

using sound_synth_test::kRate;
using sound_synth_test::Signal;

// The sines are summed, so the peak can reach amplitude times their number: three at 0.2 stay
// within 0.6.
Signal Sines(std::initializer_list<double> hz, double seconds, double amplitude) {
    Signal s(static_cast<std::size_t>(seconds * kRate), 0.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        for (double f : hz) {
            s[i] += static_cast<float>(amplitude *
                                       std::sin(2.0 * std::numbers::pi * f * static_cast<double>(i) / kRate));
        }
    }
    return s;
}

// Short noise-free clicks on every beat, the first and third of each bar twice as strong.
Signal ClickTrack(double bpm, double seconds) {
    Signal s(static_cast<std::size_t>(seconds * kRate), 0.0f);
    const double beat = 60.0 / bpm;
    for (int n = 0; n * beat < seconds; ++n) {
        // Each position comes from n, not from the previous click, so truncation does not add up:
        // at 96 BPM a beat is 27562.5 samples and the error stays under one sample.
        const auto at = static_cast<std::size_t>(n * beat * kRate);
        const float level = n % 2 == 0 ? 0.8f : 0.4f;
        // 400 samples is less than the 441-sample hop of EstimateBpm, so a click touches at most
        // two energy frames.
        for (std::size_t i = 0; i < 400 && at + i < s.size(); ++i) {
            s[at + i] = level * std::exp(-static_cast<float>(i) / 80.0f) * ((i / 10) % 2 ? 1.0f : -1.0f);
        }
    }
    return s;
}

TEST(ClipAnalysis, LoudnessReadsAFullScaleSineAtMinusThreeAndWeighsBassLess) {
    EXPECT_NEAR(sound_synth_test::LoudnessDb(Sines({1000.0}, 1.0, 1.0)), -3.0, 0.3);
    // 0.2 s takes the whole-clip path for clips under 400 ms; half the amplitude is 6 dB lower,
    // hence -9.
    EXPECT_NEAR(sound_synth_test::LoudnessDb(Sines({1000.0}, 0.2, 0.5)), -9.0, 0.5);
    EXPECT_LT(sound_synth_test::LoudnessDb(Sines({30.0}, 1.0, 0.5)),
              sound_synth_test::LoudnessDb(Sines({3000.0}, 1.0, 0.5)) - 4.0);
}

TEST(ClipAnalysis, PowerShareSeparatesBrightFromMellow) {
    EXPECT_GT(sound_synth_test::PowerShareAbove(Sines({8000.0}, 0.5, 0.5), 6000.0), 0.99);
    EXPECT_LT(sound_synth_test::PowerShareAbove(Sines({1000.0}, 0.5, 0.5), 6000.0), 0.001);
}

TEST(ClipAnalysis, KeyOfAChordIsItsRootAndMode) {
    struct Case {
        std::initializer_list<double> hz;
        int tonic;
        bool major;
    };
    // C major (C E G), A minor (A C E), G major (G B D).
    for (const Case& c : {Case{{261.63, 329.63, 392.0}, 0, true}, Case{{220.0, 261.63, 329.63}, 9, false},
                          Case{{196.0, 246.94, 293.66}, 7, true}}) {
        // C major and A minor share C and E, so the one differing note has to decide between them.
        const auto key = sound_synth_test::EstimateKey(Sines(c.hz, 2.0, 0.2));
        EXPECT_EQ(key.tonic, c.tonic);
        EXPECT_EQ(key.major, c.major);
    }
}

TEST(ClipAnalysis, TempoIsTheBeatNotTheBar) {
    // At 120 and 150 BPM the stronger two-beat pulse, at 60 and 75, also lies in the search range,
    // so taking the top score alone could return half the tempo.
    for (double bpm : {96.0, 120.0, 150.0}) {
        SCOPED_TRACE(bpm);
        EXPECT_NEAR(sound_synth_test::EstimateBpm(ClickTrack(bpm, 12.0), 60.0, 200.0), bpm, 2.0);
    }
}

TEST(ClipAnalysis, DifferencePercentilesOrderTheSteps) {
    // First differences are 0.1, 0.2, 0.3 and 0.4, so fractions 0 and 1 pick the two ends; the
    // second differences are all 0.1.
    const Signal ramp = {0.0f, 0.1f, 0.3f, 0.6f, 1.0f};
    EXPECT_NEAR(sound_synth_test::DifferencePercentile(ramp, 1, 0.0), 0.1, 1e-6);
    EXPECT_NEAR(sound_synth_test::DifferencePercentile(ramp, 1, 1.0), 0.4, 1e-6);
    EXPECT_NEAR(sound_synth_test::DifferencePercentile(ramp, 2, 1.0), 0.1, 1e-6);
}

}  // namespace
