/*
 * Renders tones, FM bells and noise bursts into new sample buffers. Each Render takes its length
 * from the seconds field, then runs sample by sample through a source, a percussive envelope and a
 * gate that closes the end. Oscillators, filters and envelopes are local and move on one step per
 * call, so renders share no state, but each must be advanced once per sample to stay in time. Ramp
 * works in place on a finished buffer.
 */
#include "synth/blocks.h"

#include <cmath>

namespace sound_synth {

Samples Render(const Tone& tone) {
    const std::size_t count = SampleCount(tone.seconds);
    Samples out(count);
    Oscillator osc;
    Oscillator vibrato;
    Biquad filter;
    if (tone.lowPassHz > 0.0) filter.SetLowPass(tone.lowPassHz, 0.707);
    Glide glide(tone.fromHz, tone.toHz, count);
    Percussive envelope(tone.attack, tone.decay);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double hz = glide.Next();
        if (tone.vibratoSemitones > 0.0) {
            // Twelve semitones double the pitch. A depth of 0.12 at the top of the sine gives
            // 2^(0.12 / 12), about 1.007, so the pitch swings by some 0.7 percent each way.
            hz *= std::pow(2.0, tone.vibratoSemitones * vibrato.Next(Wave::Sine, tone.vibratoHz) / 12.0);
        }
        float s = osc.Next(tone.wave, hz);
        // Must use the same test as the set-up above: with a cut-off of 0 the filter has no
        // coefficients set and is bypassed.
        if (tone.lowPassHz > 0.0) s = filter.Process(s);
        out[i] = s * envelope.Next() * Gate(t, tone.seconds, 0.0, tone.release);
    }
    return out;
}

Samples Render(const Bell& bell) {
    const std::size_t count = SampleCount(bell.seconds);
    Samples out(count);
    Oscillator modulator;
    double carrierPhase = 0.0;
    Percussive envelope(0.002, bell.decay);
    // The modulation dies in 0.4 of the bell's own time constant: 0.1 s for the default decay of
    // 0.25 s.
    Percussive brightness(0.0, 0.4 * bell.decay);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double index = bell.index * brightness.Next();
        const double mod = modulator.Next(Wave::Sine, bell.hz * bell.ratio);
        const double s = std::sin(2.0 * kPi * carrierPhase + index * mod);
        carrierPhase += bell.hz / kSampleRate;
        // The phase counts cycles, not radians. Dropping whole cycles leaves the sine unchanged
        // and keeps the number small, so a long ring loses no precision.
        carrierPhase -= std::floor(carrierPhase);
        out[i] = static_cast<float>(s) * envelope.Next() * Gate(t, bell.seconds, 0.0, 0.03);
    }
    return out;
}

Samples Render(const NoiseBurst& burst) {
    const std::size_t count = SampleCount(burst.seconds);
    Samples out(count);
    Rng rng(burst.seed);
    Biquad filter;
    Percussive envelope(burst.attack, burst.decay);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The cut-off moves in steps of 16 samples instead of being recomputed for each one.
        // Sample 0 passes the test, so the filter is set before it handles any noise.
        if (i % 16 == 0) {
            const double hz = ExpGlide(burst.fromHz, burst.toHz, t / burst.seconds);
            switch (burst.filter) {
                case NoiseFilter::LowPass:
                    filter.SetLowPass(hz, burst.q);
                    break;
                case NoiseFilter::HighPass:
                    filter.SetHighPass(hz, burst.q);
                    break;
                case NoiseFilter::BandPass:
                    filter.SetBandPass(hz, burst.q);
                    break;
            }
        }
        out[i] = filter.Process(rng.Noise()) * envelope.Next() * Gate(t, burst.seconds, 0.0, burst.release);
    }
    return out;
}

void Ramp(Samples& samples, float fromGain, float toGain) {
    if (samples.empty()) return;
    // Dividing by size - 1 makes the last sample land on toGain: five samples from 1 to 0 get 1,
    // 0.75, 0.5, 0.25 and 0. A single sample would divide by zero, so its step is 0 and it takes
    // fromGain.
    const double step = samples.size() > 1 ? 1.0 / static_cast<double>(samples.size() - 1) : 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= static_cast<float>(fromGain + (toGain - fromGain) * step * static_cast<double>(i));
    }
}

}  // namespace sound_synth
