/*
 * Builds the jump, landing, obstacle and engine clips from tones and noise, and hands them to
 * AddClip for their final level. The one-shots stack their layers from time 0, while the engine
 * spaces its pops evenly over a one-second loop. Bonk is outside the unnamed namespace, so other
 * sound families can use it with their own pitch and seed.
 */
#include <cmath>

#include "synth/blocks.h"
#include "synth/families.h"

namespace sound_synth {

// All pitches follow from hz: at 170 the tone falls from 272 to 170 Hz and the knock's noise band
// from 680 to 510 Hz, so a new pitch moves the whole sound together.
Samples Bonk(double hz, std::uint64_t seed) {
    Samples out = Render(Tone{.seconds = 0.28,
                              .fromHz = hz * 1.6,
                              .toHz = hz,
                              .wave = Wave::Triangle,
                              .attack = 0.002,
                              .decay = 0.07,
                              .release = 0.05});
    const Samples knock = Render(NoiseBurst{.seconds = 0.05,
                                            .filter = NoiseFilter::BandPass,
                                            .fromHz = hz * 4.0,
                                            .toHz = hz * 3.0,
                                            .q = 2.0,
                                            .attack = 0.001,
                                            .decay = 0.012,
                                            .release = 0.01,
                                            .seed = seed});
    MixAt(out, knock, 0.0, 0.8f);
    return out;
}

namespace {

// A spring "boing": pitch rises while a fast wobble dies away.
Samples Jump() {
    const double seconds = 0.42;
    Samples out(SampleCount(seconds));
    Oscillator osc;
    Percussive envelope(0.004, 0.16);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Swings the pitch by up to 12 percent, 16 times a second. The swing shrinks with a time
        // constant of 0.15 s, so by then it is down to about 4.4 percent.
        const double wobble = 1.0 + 0.12 * std::exp(-t / 0.15) * std::sin(2.0 * kPi * 16.0 * t);
        // The rise is timed to 0.25 s though the sound lasts 0.42 s, so the last argument goes
        // past 1, up to about 1.68, and the pitch there depends on how ExpGlide treats such
        // values.
        const double hz = ExpGlide(180.0, 620.0, t / 0.25) * wobble;
        out[i] = (0.7f * osc.Next(Wave::Triangle, hz)) * envelope.Next() * Gate(t, seconds, 0.0, 0.06);
    }
    return out;
}

// A soft low thud; the game scales its volume with the impact.
Samples Landing() {
    Samples out = Render(Tone{.seconds = 0.3, .fromHz = 120.0, .toHz = 45.0, .attack = 0.002, .decay = 0.07});
    const Samples dust = Render(NoiseBurst{.seconds = 0.2,
                                           .filter = NoiseFilter::LowPass,
                                           .fromHz = 900.0,
                                           .toHz = 200.0,
                                           .q = 0.7,
                                           .attack = 0.002,
                                           .decay = 0.04,
                                           .release = 0.04,
                                           .seed = SeedFor("landing")});
    MixAt(out, dust, 0.0, 0.8f);
    return out;
}

// The putt-putt motor: 12 firings a second (the game raises the pitch up to 2.4 times), each a short
// low pop with a puff of noise. 12 firings fit one second exactly, so the loop is seamless.
Samples EngineLoop() {
    // Keep this even: strong and weak pops alternate, and with an odd count two strong ones would
    // meet at the seam.
    constexpr int kFirings = 12;
    const std::size_t length = SampleCount(1.0);
    // Whole-sample division: if the length is not a multiple of 12, the few samples left over
    // widen the gap before the seam.
    const std::size_t period = length / kFirings;
    Samples loop(length, 0.0f);
    Rng rng(SeedFor("engine_loop"));
    for (int i = 0; i < kFirings; ++i) {
        // Every second pop is 8 percent lower and, when mixed in below, 20 percent quieter, which
        // gives the motor its uneven beat.
        const double pitch = i % 2 == 0 ? 1.0 : 0.92;
        Samples putt = Render(Tone{.seconds = 0.07,
                                   .fromHz = 150.0 * pitch,
                                   .toHz = 70.0 * pitch,
                                   .wave = Wave::Square,
                                   .attack = 0.002,
                                   .decay = 0.02,
                                   .release = 0.02,
                                   .lowPassHz = 700.0});
        const Samples puff = Render(NoiseBurst{.seconds = 0.05,
                                               .filter = NoiseFilter::LowPass,
                                               .fromHz = 1400.0,
                                               .toHz = 400.0,
                                               .q = 0.8,
                                               .attack = 0.002,
                                               .decay = 0.012,
                                               .release = 0.015,
                                               .seed = rng.NextBits()});
        MixAt(putt, puff, 0.0, 0.6f);
        // A pop of 0.07 s fits its slot of about 0.083 s, so neighbours do not overlap. The last
        // starts near 0.917 s and ends before the loop does; a longer pop would rely on the wrap
        // to carry its tail to the start.
        MixWrapped(loop, putt, period * static_cast<std::size_t>(i), i % 2 == 0 ? 1.0f : 0.8f);
    }
    // A quiet hum of whole cycles per loop keeps the motor sounding alive between the pops.
    Oscillator hum;
    // At 72 Hz the hum completes 72 cycles in the second. A value such as 72.5 would end half a
    // cycle off and break the seam.
    for (std::size_t i = 0; i < length; ++i) loop[i] += 0.1f * hum.Next(Wave::Sine, 72.0);
    return loop;
}

}  // namespace

void AddDrivingSounds(std::vector<Clip>& clips) {
    AddClip(clips, "jump", ClipKind::OneShot, Jump());
    // The hardest landings play the thud at twice its volume.
    AddClip(clips, "landing", ClipKind::OneShot, Landing(), kEffectPeakDb, 20.0 * std::log10(2.0));
    AddClip(clips, "obstacle", ClipKind::OneShot, Bonk(170.0, SeedFor("obstacle")));
    // AddClip does not fade the ends of a Loop, so the join has to come out right in EngineLoop
    // itself.
    AddClip(clips, "engine_loop", ClipKind::Loop, EngineLoop(), kBackgroundPeakDb);
}

}  // namespace sound_synth
