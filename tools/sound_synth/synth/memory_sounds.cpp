/*
 * Synthesises the short effects of a memory game and appends them to the caller's list. The
 * builders render tones or noise bursts and layer them at fixed offsets with MixAt, or leave the
 * whole job to BellRun; AddMemorySounds then passes the results to AddClip under their names.
 * Noise seeds derive from fixed strings, and the builders share no state, so one can be changed
 * without affecting the others.
 */
#include <cmath>

#include "synth/blocks.h"
#include "synth/families.h"

namespace sound_synth {

namespace {

// A toy car horn, "beep-beep": two soft squares a major third apart, sounded twice.
Samples Coming() {
    Samples out;
    for (int i = 0; i < 2; ++i) {
        // Both notes, about 523 and 659 Hz, start together; the 0.6 gain leaves some room for
        // their sum.
        for (double note : {72.0, 76.0}) {
            const Samples honk = Render(Tone{.seconds = 0.16,
                                             .fromHz = MidiToHz(note),
                                             .toHz = MidiToHz(note),
                                             .wave = Wave::Square,
                                             .attack = 0.01,
                                             .release = 0.04,
                                             .lowPassHz = 1600.0});
            // The second pair starts at 0.22 s, 0.06 s after the first 0.16 s pair ends, and that
            // gap separates the beeps.
            MixAt(out, honk, 0.22 * i, 0.6f);
        }
    }
    return out;
}

// A gentle "uh-oh": two sung notes, the second a third lower, with a round vowel-like filter.
Samples Fail() {
    Samples out;
    const double notes[] = {67, 63};
    for (int i = 0; i < 2; ++i) {
        // Each note sags by 0.4 of a semitone. The second is twice as long and alone has vibrato,
        // so it sounds like the drooping end of the phrase.
        Samples note = Render(Tone{.seconds = i == 0 ? 0.2 : 0.4,
                                   .fromHz = MidiToHz(notes[i]),
                                   .toHz = MidiToHz(notes[i] - 0.4),
                                   .wave = Wave::Triangle,
                                   .attack = 0.02,
                                   .release = 0.12,
                                   .vibratoHz = 5.0,
                                   .vibratoSemitones = i == 1 ? 0.25 : 0.0,
                                   .lowPassHz = 1400.0});
        MixAt(out, note, 0.25 * i);
    }
    return out;
}

// A card turning over: a papery flick and a tiny rising tick.
Samples Flip() {
    Samples out = Render(NoiseBurst{.seconds = 0.1,
                                    .filter = NoiseFilter::BandPass,
                                    .fromHz = 1800.0,
                                    .toHz = 3500.0,
                                    .q = 1.5,
                                    .attack = 0.015,
                                    .decay = 0.025,
                                    .release = 0.03,
                                    .seed = SeedFor("memory_flip")});
    const Samples tick = Render(Tone{
        .seconds = 0.05, .fromHz = 900.0, .toHz = 1600.0, .attack = 0.002, .decay = 0.012, .release = 0.01});
    // The tick starts inside the noise's 0.015 s attack and ends at 0.06 s, before the 0.1 s flick
    // does, so the two are heard as one event.
    MixAt(out, tick, 0.01, 0.5f);
    return out;
}

// Cards shuffling: three quick swishes.
Samples Swapping() {
    Samples out;
    for (int i = 0; i < 3; ++i) {
        const Samples swish = Render(NoiseBurst{.seconds = 0.16,
                                                .filter = NoiseFilter::BandPass,
                                                .fromHz = i % 2 == 0 ? 1200.0 : 3000.0,
                                                .toHz = i % 2 == 0 ? 3000.0 : 1200.0,
                                                .q = 1.6,
                                                .attack = 0.06,
                                                .release = 0.08,
                                                .seed = SeedFor("memory_swapping") + i});
        // A step of 0.14 s against a length of 0.16 s overlaps neighbours by 0.02 s, inside the
        // fade-out, so no silence falls between them.
        MixAt(out, swish, 0.14 * i);
    }
    return out;
}

// A match: a bell, the fifth above it, then its octave.
Samples Success() {
    // The notes lie 7 and 12 semitones above the first and start at 0, 0.09 and 0.18 s, so they
    // ring over each other.
    return BellRun({79, 86, 91}, 0.09, 0.7, 0.2);
}

}  // namespace

void AddMemorySounds(std::vector<Clip>& clips) {
    AddClip(clips, "memory_coming", ClipKind::OneShot, Coming());
    AddClip(clips, "memory_fail", ClipKind::OneShot, Fail());
    // The last argument sits where AddMusic passes kBackgroundPeakDb, a peak level in decibels;
    // clips without it take AddClip's default.
    AddClip(clips, "memory_flip", ClipKind::OneShot, Flip(), -4.0);
    AddClip(clips, "memory_swapping", ClipKind::OneShot, Swapping(), -4.0);
    AddClip(clips, "memory_success", ClipKind::OneShot, Success());
}

}  // namespace sound_synth
