#pragma once

#include <cstddef>
#include <vector>

// Measurements that stand in for listening: loudness as the ear weighs it, spectrum, key and tempo.
// Written independently of the synthesiser's own filters so a fault there cannot hide itself here.
namespace sound_synth_test {

using Signal = std::vector<float>;

inline constexpr double kRate = 44100.0;

double Mean(const Signal& s);
double RmsDb(const Signal& s);

// Loudness of the loudest 400 ms (the whole clip when shorter), weighted like the ear: a high-pass
// under 40 Hz and a +4 dB shelf above 1.7 kHz, the two filters of broadcast loudness meters. In dB
// relative to a full-scale mean square; a full-scale 1 kHz sine reads about -3.
double LoudnessDb(const Signal& s);

// Loudness (same weighting) of consecutive windows of `windowSeconds`, one every `hopSeconds`.
std::vector<double> WindowLoudnessDb(const Signal& s, double windowSeconds, double hopSeconds);

// Value at `fraction` (0 to 1) of the sorted absolute first (order 1) or second (order 2) differences.
double DifferencePercentile(const Signal& s, int order, double fraction);

// Share of the signal's power above `hz`, from an averaged Hann-windowed spectrum.
double PowerShareAbove(const Signal& s, double hz);

struct Key {
    int tonic = 0;  // pitch class, 0 = C
    bool major = true;
};
// The best-matching major or minor key for the signal's pitch-class profile.
Key EstimateKey(const Signal& s);

// Beats a minute of the strongest periodicity of note onsets between `minBpm` and `maxBpm`.
double EstimateBpm(const Signal& s, double minBpm, double maxBpm);

}  // namespace sound_synth_test
