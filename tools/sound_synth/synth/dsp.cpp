/*
 * Supplies the signal-processing steps that sounds are built from: time and pitch conversion,
 * seeded random numbers, oscillators, filters, envelopes and buffer mixing. The generators and
 * filters keep state between calls and advance one sample per call, so a sound's samples must pass
 * through them in order. The mixing functions work in place on whole buffers and do not limit the
 * sum, so levels may leave [-1, 1].
 */
#include "synth/dsp.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

std::size_t SampleCount(double seconds) {
    // Rounding instead of truncating keeps a product that lands just under a whole number from
    // losing a sample. Negative times give 0.
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

double MidiToHz(double note) {
    // Note 69 is 440 Hz and 12 semitones double the frequency, so 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double ExpGlide(double from, double to, double fraction) {
    // Halfway from 100 to 400 is 200, because 100 * 4^0.5 = 200. Fractions outside the range hold
    // the nearer end.
    return from * std::pow(to / from, std::clamp(fraction, 0.0, 1.0));
}

// An all-zero state would stay zero through every shift and xor, so seed 0 is replaced by a fixed
// nonzero value.
Rng::Rng(std::uint64_t seed) : state(seed ? seed : 0x9E3779B97F4A7C15ull) {}

std::uint64_t Rng::NextBits() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
}

double Rng::Uniform() {
    // The top 53 bits fit a double exactly, and the divisor is 2^53, so the largest result is just
    // below 1.
    return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::Range(double lo, double hi) {
    return lo + (hi - lo) * Uniform();
}

float Rng::Noise() {
    return static_cast<float>(Uniform() * 2.0 - 1.0);
}

std::uint64_t SeedFor(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : name) {
        // The cast stops bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

namespace {

// Correction around a discontinuity of the naive waveform; `t` is the phase, `dt` the step.
double PolyBlep(double t, double dt) {
    // Just after the jump the correction runs from -1 to 0 within one step. With dt = 0 neither
    // branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the wrap it rises from 0 to 1.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Oscillator::Next(Wave wave, double hz) {
    // Plain comparisons rather than std::clamp: this runs for every sample, and clamp's references
    // to temporaries are slow under AddressSanitizer.
    double dt = hz / kSampleRate;
    if (dt < 0.0) dt = 0.0;
    // Half a cycle per sample is the ceiling: it keeps the two PolyBlep windows apart and lets a
    // single subtraction wrap the phase.
    if (dt > 0.5) dt = 0.5;
    double value = 0.0;
    switch (wave) {
        case Wave::Sine:
            value = std::sin(2.0 * kPi * phase);
            break;
        case Wave::Triangle:
            value = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
            break;
        case Wave::Square: {
            value = phase < 0.5 ? 1.0 : -1.0;
            // The square jumps up at phase 0 and down at 0.5. Shifting the phase by half a cycle
            // moves the second edge to 0, where PolyBlep can correct it with the opposite sign.
            value += PolyBlep(phase, dt);
            double shifted = phase + 0.5;
            if (shifted >= 1.0) shifted -= 1.0;
            value -= PolyBlep(shifted, dt);
            break;
        }
        case Wave::Saw:
            value = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
            break;
    }
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
    return static_cast<float>(value);
}

void OnePole::SetCutoff(double hz) {
    coefficient = 1.0 - std::exp(-2.0 * kPi * hz / kSampleRate);
}

float OnePole::LowPass(float x) {
    // Moves the state a fixed fraction of the way to the input; the default coefficient of 1
    // passes the input straight through.
    state += coefficient * (x - state);
    return static_cast<float>(state);
}

float OnePole::HighPass(float x) {
    // Advances the same state as LowPass, so use one filter object per signal and call just one of
    // the two per sample.
    return x - LowPass(x);
}

namespace {

struct Angles {
    double cosW, alpha;
};

Angles AnglesFor(double hz, double q) {
    // The limits, 10 Hz to 19845 Hz here and 0.05 for q below, keep alpha positive and finite.
    const double w = 2.0 * kPi * std::clamp(hz, 10.0, 0.45 * kSampleRate) / kSampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * std::max(q, 0.05))};
}

}  // namespace

void Biquad::SetLowPass(double hz, double q) {
    const auto [c, alpha] = AnglesFor(hz, q);
    SetCoefficients((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetHighPass(double hz, double q) {
    const auto [c, alpha] = AnglesFor(hz, q);
    SetCoefficients((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetBandPass(double hz, double q) {
    const auto [c, alpha] = AnglesFor(hz, q);
    SetCoefficients(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetCoefficients(double nb0, double nb1, double nb2, double a0, double na1, double na2) {
    // Dividing by a0 once spares Process the division. z1 and z2 are left untouched, so a sweep
    // carries on from the running signal.
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
}

// Transposed direct form II: stays well-behaved when coefficients move during a sweep.
float Biquad::Process(float x) {
    const double y = b0 * x + z1;
    // The order matters: z1 needs the old z2, so z2 is updated last.
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return static_cast<float>(y);
}

Percussive::Percussive(double attack, double decay)
    : attackSamples(SampleCount(attack)), fall(decay > 0.0 ? std::exp(-1.0 / (decay * kSampleRate)) : 1.0) {}

float Percussive::Next() {
    // The ramp starts at 0 and the first sample after it is exactly 1. A zero attack skips this
    // line and its division.
    if (index < attackSamples) return static_cast<float>(static_cast<double>(index++) / attackSamples);
    const double out = level;
    level *= fall;
    return static_cast<float>(out);
}

// There are samples - 1 steps between the ends, so the last of the planned calls returns `to`: 100
// to 400 over 3 samples gives 100, 200, 400. Further calls keep multiplying past it.
Glide::Glide(double from, double to, std::size_t samples)
    : value(from), ratio(samples > 1 ? std::pow(to / from, 1.0 / static_cast<double>(samples - 1)) : 1.0) {}

double Glide::Next() {
    const double out = value;
    value *= ratio;
    return out;
}

float Gate(double t, double length, double attack, double release) {
    if (t < 0.0 || t >= length) return 0.0f;
    double level = 1.0;
    if (attack > 0.0 && t < attack) level = t / attack;
    // Taking the smaller level lets overlapping ramps meet: with length 0.1 and both ramps 0.08,
    // the peak is 0.625 at t = 0.05.
    if (release > 0.0 && t > length - release) level = std::min(level, (length - t) / release);
    return static_cast<float>(level);
}

void MixAt(Samples& dst, const Samples& src, double atSeconds, float gain) {
    const std::size_t start = SampleCount(atSeconds);
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

void MixWrapped(Samples& loop, const Samples& src, std::size_t atSample, float gain) {
    if (loop.empty()) return;
    for (std::size_t i = 0; i < src.size(); ++i) loop[(atSample + i) % loop.size()] += gain * src[i];
}

void FoldTail(Samples& rendered, std::size_t loopLength) {
    if (rendered.size() < loopLength) rendered.resize(loopLength, 0.0f);
    // The modulo lets a tail longer than the loop wrap several times: with loopLength 4, samples 4
    // and 8 both land on 0. loopLength must be above 0.
    for (std::size_t i = loopLength; i < rendered.size(); ++i) rendered[i % loopLength] += rendered[i];
    rendered.resize(loopLength);
}

void CrossfadeLoop(Samples& rendered, std::size_t loopLength) {
    const std::size_t overlap = rendered.size() > loopLength ? rendered.size() - loopLength : 0;
    for (std::size_t i = 0; i < overlap && i < loopLength; ++i) {
        // Sine and cosine squared add up to 1, which keeps the power even. The start is almost
        // purely the sample that followed the loop's end, so the seam continues naturally.
        const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(overlap);
        const double in = std::sin(0.5 * kPi * x);
        const double out = std::cos(0.5 * kPi * x);
        rendered[i] = static_cast<float>(rendered[i] * in + rendered[loopLength + i] * out);
    }
    rendered.resize(loopLength);
}

void LowPassLoop(Samples& loop, double hz) {
    Biquad filter;
    filter.SetLowPass(hz, 0.707);
    for (float s : loop) filter.Process(s);
    for (float& s : loop) s = filter.Process(s);
}

void Scale(Samples& samples, float gain) {
    for (float& s : samples) s *= gain;
}

float Peak(const Samples& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace sound_synth
