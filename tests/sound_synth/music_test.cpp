// The menu music judged by numbers: key, tempo, brightness and evenness of level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "clip_analysis.h"
#include "generated_clips.h"

namespace {

using sound_synth_test::Signal;

const Signal& MenuMusic() {
    for (const auto& clip : sound_synth_test::GeneratedClips()) {
        if (clip.name == "menu_music") return clip.samples;
    }
    static const Signal none;
    return none;
}

TEST(MenuMusic, IsInAMajorKey) {
    ASSERT_FALSE(MenuMusic().empty());
    EXPECT_TRUE(sound_synth_test::EstimateKey(MenuMusic()).major);
}

// Children's songs sit around a relaxed walking pace; much faster turns the menu hectic.
TEST(MenuMusic, MovesAtAChildFriendlyTempo) {
    const double bpm = sound_synth_test::EstimateBpm(MenuMusic(), 60.0, 200.0);
    EXPECT_GE(bpm, 90.0);
    EXPECT_LE(bpm, 130.0);
}

// A loop that stops part-way through a bar stumbles every time it comes round.
TEST(MenuMusic, LoopsOnAWholeNumberOfBars) {
    const double bpm = sound_synth_test::EstimateBpm(MenuMusic(), 60.0, 200.0);
    const double beats = static_cast<double>(MenuMusic().size()) / sound_synth_test::kRate * bpm / 60.0;
    EXPECT_NEAR(beats, 4.0 * std::round(beats / 4.0), 0.25) << beats << " beats";
    EXPECT_GE(beats, 16.0) << "too short a tune repeats tiresomely";
}

// Hiss and sizzle above 6 kHz tire small ears; a gentle tune keeps almost all its power below.
TEST(MenuMusic, KeepsItsHighFrequenciesSoft) {
    EXPECT_LT(sound_synth_test::PowerShareAbove(MenuMusic(), 6000.0), 0.01);
}

// Level measured over half-second windows, as the ear follows it, with the loop's start following its
// end: no window may jump from the one before, nor the whole wander far from its average.
TEST(MenuMusic, HasNoSuddenJumpsInLevel) {
    Signal twice = MenuMusic();
    twice.insert(twice.end(), MenuMusic().begin(), MenuMusic().end());
    const std::vector<double> levels = sound_synth_test::WindowLoudnessDb(twice, 0.5, 0.1);
    ASSERT_GT(levels.size(), 10u);
    double largestJump = 0.0;
    for (std::size_t i = 5; i < levels.size(); ++i) {
        largestJump = std::max(largestJump, std::abs(levels[i] - levels[i - 5]));
    }
    EXPECT_LT(largestJump, 4.5);
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(*loudest - *quietest, 6.0);
}

}  // namespace
