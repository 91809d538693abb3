// Every clip measured the way a parent would hear it: level, offset, seams, timing and length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "clip_analysis.h"
#include "generated_clips.h"

namespace {

using sound_synth::Clip;
using sound_synth::ClipKind;
using sound_synth_test::GeneratedClips;

enum class Group { Effect, Voice, Background };

// How each clip is used: the group it must sit level with, and the length that suits the moment.
struct Use {
    const char* name;  // a trailing '#' stands for the variants 1 to 3 (or the tools 0 to 6)
    Group group;
    double minSeconds;
    double maxSeconds;
    double loudestPlay = 1.0;  // the highest volume scale the game plays the clip at
};

constexpr Use kUses[] = {
    {"button_pop", Group::Effect, 0.05, 0.3},  // a press answers at once and is over before the next
    {"coin", Group::Effect, 0.2, 0.8},
    {"coin10", Group::Effect, 0.4, 1.5},
    {"page_slide", Group::Effect, 0.15, 0.6},
    {"wheel_ratchet", Group::Effect, 1.5, 3.5},
    {"applause", Group::Effect, 1.5, 3.5},
    {"fireworks", Group::Effect, 0.8, 1.5},
    {"firework", Group::Effect, 0.6, 1.5},
    {"balloon_pop", Group::Effect, 0.08, 0.4},
    {"prize_fanfare", Group::Effect, 1.0, 3.0},
    {"jump", Group::Effect, 0.2, 0.7},
    {"landing", Group::Effect, 0.1, 0.5, 2.0},  // scaled by the impact, up to twice
    {"obstacle", Group::Effect, 0.1, 0.5},
    {"engine_loop", Group::Background, 0.5, 2.0},
    {"race_get_ready", Group::Effect, 0.5, 1.5},
    // Countdown beeps come a second apart and must not run into each other.
    {"race_three", Group::Effect, 0.1, 0.8},
    {"race_two", Group::Effect, 0.1, 0.8},
    {"race_one", Group::Effect, 0.1, 0.8},
    {"race_go", Group::Effect, 0.3, 1.2},
    {"race_mud", Group::Effect, 0.2, 1.0},
    {"race_stars", Group::Effect, 0.5, 1.5},
    {"race_turbo", Group::Effect, 0.4, 1.5},
    {"race_slow_down", Group::Effect, 0.4, 1.5},
    {"race_accelerate", Group::Effect, 0.2, 1.0},
    {"race_lane_change", Group::Effect, 0.1, 0.5},
    {"race_lane_blocked", Group::Effect, 0.15, 0.6},
    {"race_obstacle_#", Group::Effect, 0.1, 0.5},
    {"race_star_#", Group::Effect, 0.3, 1.2},
    // The finish's cheer or "well done" of each place, heard out before the podium comes up.
    {"race_place_#", Group::Effect, 1.5, 3.0},
    {"voice_dog_big_#", Group::Voice, 0.1, 1.0},
    {"voice_dog_puppy_#", Group::Voice, 0.1, 1.0},
    {"voice_cat_baby_#", Group::Voice, 0.1, 1.0},
    {"voice_cat_scary_#", Group::Voice, 0.1, 1.0},
    {"voice_cat_lady_#", Group::Voice, 0.1, 1.0},
    {"wash_coin", Group::Effect, 0.2, 0.8},
    {"wash_tool_appear", Group::Effect, 0.2, 0.8},
    {"wash_tool_disappear", Group::Effect, 0.15, 0.6},
    {"wash_finish", Group::Effect, 0.8, 2.0},
    {"wash_bubble_appear", Group::Effect, 0.05, 0.4},
    {"wash_shine_#", Group::Effect, 0.3, 1.0},
    {"wash_start_#", Group::Effect, 0.2, 0.8},
    {"wash_end_#", Group::Effect, 0.2, 0.8},
    {"wash_loop_#", Group::Background, 0.5, 2.0},
    {"memory_coming", Group::Effect, 0.2, 1.0},
    {"memory_fail", Group::Effect, 0.3, 1.0},
    {"memory_flip", Group::Effect, 0.05, 0.3},  // a card turns over quickly
    {"memory_swapping", Group::Effect, 0.2, 1.0},
    {"memory_success", Group::Effect, 0.4, 1.5},
    {"menu_music", Group::Background, 8.0, 30.0},
    {"lullaby", Group::Background, 8.0, 30.0},  // the rest screen's, quiet and slow
};

// Loudness may differ this much from the group's median before one clip jumps out of the mix or is
// lost under the others.
constexpr double kGroupLoudnessRangeDb = 4.0;
// Quieter than this (dB, ear-weighted, loudest 400 ms) is a clip that plays but is not heard.
constexpr double kAudibleDb = -30.0;
// A constant offset wastes headroom and thumps when playback starts and stops.
constexpr double kMaxOffset = 0.001;
// Share of power above 6 kHz a loop or the music may carry: they play for minutes, and a steady hiss
// up there grates on small ears.
constexpr double kMaxBackgroundTopShare = 0.2;
// A one-shot is heard within this time of being triggered, at a twentieth of its peak.
constexpr double kMaxOnsetSeconds = 0.03;

const Use* UseOf(const std::string& name) {
    for (const Use& use : kUses) {
        const std::string pattern = use.name;
        if (pattern.back() != '#') {
            if (pattern == name) return &use;
            continue;
        }
        const std::string prefix = pattern.substr(0, pattern.size() - 1);
        if (name.size() == prefix.size() + 1 && name.starts_with(prefix) && std::isdigit(name.back()))
            return &use;
    }
    return nullptr;
}

double Seconds(const Clip& clip) {
    return static_cast<double>(clip.samples.size()) / sound_synth_test::kRate;
}

TEST(SoundAnalysis, EveryClipHasAUseWithALengthThatSuitsIt) {
    for (const Clip& clip : GeneratedClips()) {
        SCOPED_TRACE(clip.name);
        const Use* use = UseOf(clip.name);
        ASSERT_NE(use, nullptr) << "no use listed for this clip";
        EXPECT_GE(Seconds(clip), use->minSeconds);
        EXPECT_LE(Seconds(clip), use->maxSeconds);
        EXPECT_EQ(use->group == Group::Background, clip.kind == ClipKind::Loop) << "only loops play behind";
    }
}

TEST(SoundAnalysis, NoClipCarriesAnOffsetOrIsTooQuietToHear) {
    for (const Clip& clip : GeneratedClips()) {
        SCOPED_TRACE(clip.name);
        EXPECT_LT(std::abs(sound_synth_test::Mean(clip.samples)), kMaxOffset);
        EXPECT_GT(sound_synth_test::LoudnessDb(clip.samples), kAudibleDb);
    }
}

// A clip the game plays louder than authored must still stay clear of full scale when it does.
TEST(SoundAnalysis, ClipsPlayedLouderThanAuthoredStillStayBelowMinusOneDb) {
    for (const Clip& clip : GeneratedClips()) {
        const Use* use = UseOf(clip.name);
        ASSERT_NE(use, nullptr) << clip.name;
        float peak = 0.0f;
        for (float x : clip.samples) peak = std::max(peak, std::abs(x));
        EXPECT_LT(20.0 * std::log10(peak * use->loudestPlay), -1.0) << clip.name;
    }
}

// Each clip is compared at the loudest the game plays it.
TEST(SoundAnalysis, EveryClipIsAsLoudAsTheRestOfItsGroup) {
    std::map<Group, std::vector<std::pair<std::string, double>>> groups;
    for (const Clip& clip : GeneratedClips()) {
        const Use* use = UseOf(clip.name);
        ASSERT_NE(use, nullptr) << clip.name;
        groups[use->group].emplace_back(
            clip.name, sound_synth_test::LoudnessDb(clip.samples) + 20.0 * std::log10(use->loudestPlay));
    }
    for (const auto& [group, members] : groups) {
        std::vector<double> levels;
        for (const auto& member : members) levels.push_back(member.second);
        std::nth_element(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(levels.size() / 2),
                         levels.end());
        const double median = levels[levels.size() / 2];
        for (const auto& [name, level] : members) {
            EXPECT_NEAR(level, median, kGroupLoudnessRangeDb) << name << " against its group's median";
        }
    }
}

TEST(SoundAnalysis, OneShotsSoundAsSoonAsTheyAreTriggered) {
    for (const Clip& clip : GeneratedClips()) {
        if (clip.kind == ClipKind::Loop) continue;
        SCOPED_TRACE(clip.name);
        const auto& s = clip.samples;
        float peak = 0.0f;
        for (float x : s) peak = std::max(peak, std::abs(x));
        const auto first =
            std::find_if(s.begin(), s.end(), [&](float x) { return std::abs(x) > 0.05f * peak; });
        EXPECT_LT(static_cast<double>(first - s.begin()) / sound_synth_test::kRate, kMaxOnsetSeconds);
    }
}

TEST(SoundAnalysis, SoundsThatPlayOnAndOnAreNotShrill) {
    for (const Clip& clip : GeneratedClips()) {
        if (clip.kind != ClipKind::Loop) continue;
        EXPECT_LT(sound_synth_test::PowerShareAbove(clip.samples, 6000.0), kMaxBackgroundTopShare)
            << clip.name;
    }
}

// Across the seam the wave must move as it does anywhere else: the step from the last sample to the
// first, and the bends either side of it, stay within what the clip itself does 999 times in 1000.
TEST(SoundAnalysis, LoopsJoinTheirStartWithoutAStepOrAKink) {
    for (const Clip& clip : GeneratedClips()) {
        if (clip.kind != ClipKind::Loop) continue;
        SCOPED_TRACE(clip.name);
        const auto& s = clip.samples;
        const std::size_t n = s.size();
        ASSERT_GT(n, 3u);
        const double step = std::abs(s[0] - s[n - 1]);
        const double bendBefore = std::abs(s[0] - 2.0 * s[n - 1] + s[n - 2]);
        const double bendAfter = std::abs(s[1] - 2.0 * s[0] + s[n - 1]);
        EXPECT_LE(step, sound_synth_test::DifferencePercentile(s, 1, 0.999));
        EXPECT_LE(std::max(bendBefore, bendAfter), sound_synth_test::DifferencePercentile(s, 2, 0.999));
    }
}

}  // namespace
