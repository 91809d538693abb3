#pragma once

#include <cstdint>

#include "synth/dsp.h"

// Ready-made sound building blocks the sound families combine: tones with glides, FM bells and
// filtered noise bursts.
namespace sound_synth {

struct Tone {
    double seconds = 0.2;
    double fromHz = 440.0;
    double toHz = 440.0;  // exponential glide from fromHz over the whole tone
    Wave wave = Wave::Sine;
    double attack = 0.005;          // s
    double decay = 0.0;             // s, exponential time constant; 0 holds the level
    double release = 0.02;          // s, linear fade before the end
    double vibratoHz = 0.0;         // Hz
    double vibratoSemitones = 0.0;  // depth, semitones
    double lowPassHz = 0.0;         // Hz; 0 leaves the wave unfiltered
};
Samples Render(const Tone& tone);

// FM bell: a sine carrier modulated at `ratio` times its frequency; the modulation fades faster than
// the tone, so the strike is bright and the ring mellow.
struct Bell {
    double hz = 880.0;
    double seconds = 0.6;
    double ratio = 3.5;
    double index = 2.0;   // peak modulation index
    double decay = 0.25;  // s, amplitude time constant
};
Samples Render(const Bell& bell);

enum class NoiseFilter { LowPass, HighPass, BandPass };

// White noise through a swept biquad with a percussive or swelling envelope.
struct NoiseBurst {
    double seconds = 0.2;
    NoiseFilter filter = NoiseFilter::BandPass;
    double fromHz = 1000.0;
    double toHz = 1000.0;  // exponential sweep of the cut-off over the burst
    double q = 1.0;
    double attack = 0.005;  // s
    double decay = 0.0;     // s, exponential time constant; 0 holds the level
    double release = 0.02;  // s
    std::uint64_t seed = 1;
};
Samples Render(const NoiseBurst& burst);

// Multiplies `samples` by a linear fade from `fromGain` to `toGain`.
void Ramp(Samples& samples, float fromGain, float toGain);

}  // namespace sound_synth
