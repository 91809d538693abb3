#include "synth/dsp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using sound_synth::Samples;

TEST(SoundDsp, CrossfadedLoopStartContinuesFromItsEnd) {
    // A ramp makes any jump at the seam obvious: after the cross-fade, sample 0 must follow sample N-1.
    Samples ramp(1200);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1200.0f;
    sound_synth::CrossfadeLoop(ramp, 1000);
    ASSERT_EQ(ramp.size(), 1000u);
    EXPECT_NEAR(ramp[0], ramp[999], 2.0f / 1200.0f);
    EXPECT_FLOAT_EQ(ramp[500], 500.0f / 1200.0f);
}

// Filtering a loop must give what the filter would give after the loop had played for a long time;
// a filter started from rest would leave its warm-up at the start and a step at the seam.
TEST(SoundDsp, LowPassedLoopMatchesTheFilterPlayingItOnAndOn) {
    Samples loop(441);  // one period of a 100 Hz square
    for (std::size_t i = 0; i < loop.size(); ++i) loop[i] = i < 220 ? 0.5f : -0.5f;
    sound_synth::Biquad filter;
    filter.SetLowPass(3000.0, 0.707);
    Samples steady(loop.size());
    for (int round = 0; round < 20; ++round) {
        for (std::size_t i = 0; i < loop.size(); ++i) steady[i] = filter.Process(loop[i]);
    }
    sound_synth::LowPassLoop(loop, 3000.0);
    for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], steady[i], 1e-4f) << i;
}

TEST(SoundDsp, FoldTailAddsTheRingingPastTheEndOntoTheStart) {
    Samples rendered(130, 0.0f);
    rendered[3] = 0.25f;
    rendered[105] = 0.5f;
    sound_synth::FoldTail(rendered, 100);
    ASSERT_EQ(rendered.size(), 100u);
    EXPECT_FLOAT_EQ(rendered[3], 0.25f);
    EXPECT_FLOAT_EQ(rendered[5], 0.5f);
}

TEST(SoundDsp, MixWrappedContinuesAtTheLoopStart) {
    Samples loop(10, 0.0f);
    sound_synth::MixWrapped(loop, {1.0f, 2.0f, 3.0f}, 8, 0.5f);
    EXPECT_FLOAT_EQ(loop[8], 0.5f);
    EXPECT_FLOAT_EQ(loop[9], 1.0f);
    EXPECT_FLOAT_EQ(loop[0], 1.5f);
}

TEST(SoundDsp, RandomNumbersDependOnlyOnTheSeed) {
    sound_synth::Rng a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double x = a.Uniform();
        EXPECT_EQ(x, b.Uniform());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        differs = differs || x != c.Uniform();
    }
    EXPECT_TRUE(differs);
    EXPECT_NE(sound_synth::SeedFor("coin"), sound_synth::SeedFor("coin10"));
}

// Band-passed noise must stay bounded and centred on its frequency: far-off tones are cut.
TEST(SoundDsp, BandPassPassesItsCentreAndCutsFarFrequencies) {
    auto gainAt = [](double hz) {
        sound_synth::Biquad filter;
        filter.SetBandPass(1000.0, 2.0);
        sound_synth::Oscillator osc;
        float peak = 0.0f;
        for (int i = 0; i < 44100 / 4; ++i) {
            const float y = filter.Process(osc.Next(sound_synth::Wave::Sine, hz));
            if (i > 44100 / 8) peak = std::max(peak, std::abs(y));
        }
        return peak;
    };
    EXPECT_NEAR(gainAt(1000.0), 1.0f, 0.05f);
    EXPECT_LT(gainAt(100.0), 0.1f);
    EXPECT_LT(gainAt(10000.0), 0.1f);
}

TEST(SoundDsp, BandLimitedSquareStaysWithinFullScale) {
    sound_synth::Oscillator osc;
    for (int i = 0; i < 44100; ++i) EXPECT_LE(std::abs(osc.Next(sound_synth::Wave::Square, 3000.0)), 1.05f);
}

}  // namespace
