#pragma once

#include <string>
#include <vector>

#include "synth/dsp.h"

namespace sound_synth {

enum class ClipKind {
    OneShot,      // short effect, under 1.5 s
    LongOneShot,  // applause, fanfare, wheel ratchet: a few seconds
    Loop,         // plays repeatedly; its end joins its start
};

struct Clip {
    std::string name;  // file name without ".wav"
    ClipKind kind = ClipKind::OneShot;
    Samples samples;
};

// Highest peak a clip may reach, in dBFS; loops and music sit lower under the effects.
inline constexpr double kEffectPeakDb = -3.0;
inline constexpr double kBackgroundPeakDb = -6.0;
// Level of a clip's loudest 400 ms (RMS, dBFS, weighted like the ear) that every clip is brought to: the ear
// judges loudness over about that long, so a sparse crackle and a dense beep scaled to the same peak would
// sound far apart. Loops and music play under everything else.
inline constexpr double kEffectLoudnessDb = -14.0;
inline constexpr double kBackgroundLoudnessDb = -18.0;

// Finishes a clip and adds it to `clips`: one-shots get short fades so they never click, every clip
// loses its DC offset and is scaled to its kind's loudness. Sparse sounds whose peaks would then pass
// `peakDb` have those peaks held down by a smooth limiter, by at most a few dB; past that the clip
// stays quieter rather than sounding squashed. A clip the game may play louder than authored, by up
// to `playBoostDb`, is made that much quieter, so its loudest play matches the others and stays
// within the peak.
void AddClip(std::vector<Clip>& clips, std::string name, ClipKind kind, Samples samples,
             double peakDb = kEffectPeakDb, double playBoostDb = 0.0);

}  // namespace sound_synth
