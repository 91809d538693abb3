#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Small signal-processing kit shared by every sound family: oscillators, noise, filters, envelopes
// and mixing. Everything is deterministic so the same code always writes the same bytes.
namespace sound_synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);
double MidiToHz(double note);
// Geometric interpolation from `from` to `to` (both > 0) at `fraction` in [0, 1]: pitch glides
// sound even to the ear this way.
double ExpGlide(double from, double to, double fraction);

// xorshift64* generator. The standard distributions are implementation-defined, so our own mapping
// from bits to numbers keeps the sounds identical across standard libraries.
class Rng {
  public:
    explicit Rng(std::uint64_t seed);
    std::uint64_t NextBits();
    double Uniform();  // [0, 1)
    double Range(double lo, double hi);
    float Noise();  // white noise in [-1, 1)

  private:
    std::uint64_t state;
};

// A stable seed per clip name (FNV-1a), so adding a clip never changes the others.
std::uint64_t SeedFor(std::string_view name);

enum class Wave { Sine, Triangle, Square, Saw };

// Phase-accumulating oscillator: the frequency may change every sample without clicks. Square and saw
// are band-limited with polyBLEP so high notes do not alias into whistles.
class Oscillator {
  public:
    explicit Oscillator(double startPhase = 0.0) : phase(startPhase) {}
    float Next(Wave wave, double hz);

  private:
    double phase;  // cycles, in [0, 1)
};

// One-pole filter: gentle 6 dB/octave slopes, good for smoothing noise and removing DC.
class OnePole {
  public:
    void SetCutoff(double hz);
    float LowPass(float x);
    float HighPass(float x);

  private:
    double coefficient = 1.0;
    double state = 0.0;
};

// RBJ cookbook biquad. Coefficients may be changed while running (for sweeps).
class Biquad {
  public:
    void SetLowPass(double hz, double q);
    void SetHighPass(double hz, double q);
    // Unity gain at the centre frequency.
    void SetBandPass(double hz, double q);
    float Process(float x);

  private:
    void SetCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double z1 = 0.0, z2 = 0.0;
};

// Linear attack to 1 over `attack` seconds, then an exponential fall with time constant `decay`
// (seconds; 0 holds the level). One value per sample, stepped by multiplication rather than exp().
class Percussive {
  public:
    Percussive(double attack, double decay);
    float Next();

  private:
    std::size_t attackSamples;
    std::size_t index = 0;
    double level = 1.0;
    double fall;
};

// Steps a frequency geometrically from `from` to `to` over `samples` samples (an exponential glide).
class Glide {
  public:
    Glide(double from, double to, std::size_t samples);
    double Next();

  private:
    double value;
    double ratio;
};
// Level at time `t` of a sound `length` seconds long: a linear ramp up over `attack` seconds and
// down over the last `release` seconds; 0 outside the sound.
float Gate(double t, double length, double attack, double release);

// Adds `src` into `dst` starting at `atSeconds`, growing `dst` when needed.
void MixAt(Samples& dst, const Samples& src, double atSeconds, float gain = 1.0f);
// Adds `src` into a loop buffer starting at `atSample`, wrapping past the end to the start.
void MixWrapped(Samples& loop, const Samples& src, std::size_t atSample, float gain = 1.0f);
// Turns a rendering of `loopLength` samples plus a ringing tail into a loop by adding the tail onto
// the start, where it would sound when the loop repeats.
void FoldTail(Samples& rendered, std::size_t loopLength);
// Turns a steady texture of `loopLength` plus extra samples into a loop by cross-fading the extra
// part into the start with equal power (the two parts are uncorrelated noise).
void CrossfadeLoop(Samples& rendered, std::size_t loopLength);

// Low-passes a loop as if it had been playing for ever: the filter first runs once round the loop, so
// the state it starts with is the one its end leaves, and the seam stays whole.
void LowPassLoop(Samples& loop, double hz);

void Scale(Samples& samples, float gain);
float Peak(const Samples& samples);

}  // namespace sound_synth
