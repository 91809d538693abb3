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

// Peak level every clip is normalised to, in dBFS; loops and music sit lower under the effects.
inline constexpr double kEffectPeakDb = -3.0;
inline constexpr double kBackgroundPeakDb = -6.0;
// Loudness ceiling (RMS, dBFS): dense sounds such as square-wave beeps would otherwise sound much
// louder than sparse ones at the same peak.
inline constexpr double kMaxRmsDb = -15.0;

// Finishes a clip and adds it to `clips`: one-shots lose any DC offset and get short fades so they
// never click; every clip is scaled to `peakDb`, or lower
// when that would make it louder than kMaxRmsDb.
void AddClip(std::vector<Clip>& clips, std::string name, ClipKind kind, Samples samples,
             double peakDb = kEffectPeakDb);

}  // namespace sound_synth
