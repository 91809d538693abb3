#include <cmath>
#include <string>
#include <vector>

#include "synth/blocks.h"
#include "synth/families.h"

namespace sound_synth {

namespace {

// A friendly countdown beep: a soft square with its octave sine, slightly filtered.
Samples Beep(double note, double seconds) {
    Samples out = Render(Tone{.seconds = seconds,
                              .fromHz = MidiToHz(note),
                              .toHz = MidiToHz(note),
                              .wave = Wave::Square,
                              .attack = 0.005,
                              .decay = 0.0,
                              .release = 0.06,
                              .lowPassHz = 2500.0});
    // Adding 12 to the note doubles its frequency: note 69 gives a 440 Hz square under an 880 Hz
    // sine. Both layers have the same length and attack, so they are heard as a single beep.
    const Samples octave = Render(Tone{.seconds = seconds,
                                       .fromHz = MidiToHz(note + 12),
                                       .toHz = MidiToHz(note + 12),
                                       .attack = 0.005,
                                       .release = 0.06});
    MixAt(out, octave, 0.0, 0.4f);
    return out;
}

// "Go!": a longer, higher beep that ends in a bright major chord.
Samples Go() {
    Samples out = Beep(81, 0.7);
    // Notes 76 and 84 join 81 at half gain, so 659, 880 and 1047 Hz sound together and 880 Hz
    // leads.
    for (double note : {76.0, 84.0}) MixAt(out, Beep(note, 0.7), 0.0, 0.5f);
    Ramp(out, 1.0f, 0.6f);
    return out;
}

// A short rising jingle before the countdown.
Samples GetReady() {
    Samples out;
    const double notes[] = {60, 64, 67, 72};
    // Beeps of 0.12 s every 0.13 s leave a 0.01 s gap between notes. The fourth starts at 0.39 s
    // and is held for 0.35 s.
    for (int i = 0; i < 4; ++i) MixAt(out, Beep(notes[i], i == 3 ? 0.35 : 0.12), 0.13 * i, 0.8f);
    // The bell lands on the fourth beep, an octave above its note 72. With a single note in the
    // run, the step of 0 has no effect.
    MixAt(out, BellRun({84}, 0.0, 0.5, 0.15), 0.39, 0.6f);
    return out;
}

// A quick pass of air, as the car hops into the next lane.
Samples LaneChange() {
    // Attack and release take 0.25 of the 0.26 s, so the noise swells and fades with almost no
    // steady part, while the band sweeps up from 900 to 4000 Hz.
    return Render(NoiseBurst{.seconds = 0.26,
                             .filter = NoiseFilter::BandPass,
                             .fromHz = 900.0,
                             .toHz = 4000.0,
                             .q = 1.8,
                             .attack = 0.1,
                             .decay = 0.0,
                             .release = 0.15,
                             .seed = SeedFor("lane_change")});
}

// A soft "uh-uh" when the car cannot go that way (off the road, or still dizzy): two round notes
// stepping down, gentle enough to hear again and again.
Samples LaneBlocked() {
    Samples out;
    const double notes[] = {64, 59};
    // The notes, about 330 and 247 Hz, each sag by 0.6 of a semitone. The second starts at 0.16 s,
    // 0.03 s after the first ends.
    for (int i = 0; i < 2; ++i) {
        const Samples note = Render(Tone{.seconds = 0.13,
                                         .fromHz = MidiToHz(notes[i]),
                                         .toHz = MidiToHz(notes[i] - 0.6),
                                         .wave = Wave::Triangle,
                                         .attack = 0.008,
                                         .decay = 0.08,
                                         .release = 0.05,
                                         .lowPassHz = 1500.0});
        MixAt(out, note, 0.16 * i, 0.9f);
    }
    return out;
}

// A glissando of bells running up two octaves.
Samples Stars() {
    // The notes follow a five-note scale (C, D, E, G, A) without semitone steps, so the long rings
    // can overlap without clashing. Eleven notes at 0.05 s put the last one at 0.5 s.
    return BellRun({72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96}, 0.05, 0.6, 0.18);
}

// One chime per end-panel star, each a step higher: C, E, G.
Samples StarChime(int index) {
    // Indexes 0, 1 and 2 give notes 84, 88 and 91; any other index also gets 91.
    const double note = 84.0 + (index == 0 ? 0.0 : index == 1 ? 4.0 : 7.0);
    Samples out =
        Render(Bell{.hz = MidiToHz(note), .seconds = 0.9, .ratio = 2.0, .index = 1.8, .decay = 0.25});
    const Samples sparkle =
        Render(Bell{.hz = MidiToHz(note + 12), .seconds = 0.5, .ratio = 3.0, .index = 1.0, .decay = 0.1});
    // The sparkle is an octave higher and enters 0.03 s late, just after the main bell's strike.
    // It ends first, so the buffer does not grow.
    MixAt(out, sparkle, 0.03, 0.4f);
    return out;
}

// Turbo: a rising whoosh over a motor tone that climbs two octaves.
Samples Turbo() {
    // The swell peaks late: 0.5 s of attack and 0.35 s of release leave just 0.05 s between them.
    Samples out = Render(NoiseBurst{.seconds = 0.9,
                                    .filter = NoiseFilter::BandPass,
                                    .fromHz = 300.0,
                                    .toHz = 5000.0,
                                    .q = 1.5,
                                    .attack = 0.5,
                                    .decay = 0.0,
                                    .release = 0.35,
                                    .seed = SeedFor("turbo")});
    // From 150 to 600 Hz is a factor of 4. The length and release match the whoosh, so both layers
    // die away together.
    const Samples motor = Render(Tone{.seconds = 0.9,
                                      .fromHz = 150.0,
                                      .toHz = 600.0,
                                      .wave = Wave::Saw,
                                      .attack = 0.1,
                                      .release = 0.35,
                                      .lowPassHz = 1500.0});
    MixAt(out, motor, 0.0, 0.35f);
    return out;
}

// A buzzing square tone climbs from 110 to 300 Hz, nearly an octave and a half, under a rising
// rush of noise. At 25 Hz the vibrato is too fast to follow as a wobble and is heard as
// engine-like roughness. Both layers last 0.45 s, so the mix keeps that length.
Samples Accelerate() {
    Samples out = Render(Tone{.seconds = 0.45,
                              .fromHz = 110.0,
                              .toHz = 300.0,
                              .wave = Wave::Square,
                              .attack = 0.01,
                              .release = 0.12,
                              .vibratoHz = 25.0,
                              .vibratoSemitones = 0.5,
                              .lowPassHz = 1200.0});
    const Samples whoosh = Render(NoiseBurst{.seconds = 0.45,
                                             .filter = NoiseFilter::BandPass,
                                             .fromHz = 600.0,
                                             .toHz = 2500.0,
                                             .q = 1.2,
                                             .attack = 0.2,
                                             .release = 0.2,
                                             .seed = SeedFor("accelerate")});
    MixAt(out, whoosh, 0.0, 0.5f);
    return out;
}

// A comic "wah-wah-wah-waaah": a muted trombone stepping down, its mute opening and closing.
Samples SlowDown() {
    Samples out;
    const double notes[] = {67, 66, 65, 64};
    const double lengths[] = {0.26, 0.26, 0.26, 0.6};
    double at = 0.0;
    for (int i = 0; i < 4; ++i) {
        // Each note sounds an octave below the listed number and slides down a little. The last is
        // longer, slides further and is the one with vibrato, which makes the final "waaah".
        Samples note = Render(Tone{.seconds = lengths[i],
                                   .fromHz = MidiToHz(notes[i] - 12),
                                   .toHz = MidiToHz(notes[i] - 12 - (i == 3 ? 0.7 : 0.2)),
                                   .wave = Wave::Saw,
                                   .attack = 0.02,
                                   .release = 0.06,
                                   .vibratoHz = i == 3 ? 6.0 : 0.0,
                                   .vibratoSemitones = i == 3 ? 0.3 : 0.0});
        // A new filter for each note starts from silence, so nothing of the previous note leaks
        // into the next.
        Biquad mute;
        for (std::size_t s = 0; s < note.size(); ++s) {
            const double t = static_cast<double>(s) / kSampleRate;
            // Recomputing the coefficients every 32 samples, about 0.7 ms, saves work and is still
            // fine enough to sound smooth; sample 0 qualifies, so the filter is set before its
            // first use. The cutoff goes from 400 Hz up to 1800 Hz at 0.125 s and back to 400 Hz
            // at 0.25 s. The min then holds it there, so the long last note stays muted.
            if (s % 32 == 0) mute.SetLowPass(400.0 + 1400.0 * std::sin(kPi * std::min(1.0, t / 0.25)), 2.0);
            note[s] = mute.Process(note[s]);
        }
        MixAt(out, note, at);
        // Starting each note 0.02 s before the previous one ends hides the joins inside the 0.06 s
        // release. The starts are 0, 0.24, 0.48 and 0.72 s.
        at += lengths[i] - 0.02;
    }
    return out;
}

// A gloopy splash: a burst of low noise and a few bubbles sinking in pitch.
Samples Mud() {
    Samples out = Render(NoiseBurst{.seconds = 0.4,
                                    .filter = NoiseFilter::LowPass,
                                    .fromHz = 1800.0,
                                    .toHz = 300.0,
                                    .q = 1.0,
                                    .attack = 0.004,
                                    .decay = 0.1,
                                    .release = 0.1,
                                    .seed = SeedFor("mud")});
    // The bubbles draw from their own generator, two numbers per bubble: pitch, then delay.
    // Another draw inside the loop would change the bubbles after it, while more bubbles at the
    // end leave the earlier ones alone.
    Rng rng(SeedFor("mud bubbles"));
    for (int i = 0; i < 5; ++i) {
        const double hz = rng.Range(250.0, 500.0);
        const Samples blorp = Render(Tone{.seconds = 0.09,
                                          .fromHz = hz,
                                          .toHz = hz * 0.6,
                                          .attack = 0.004,
                                          .decay = 0.03,
                                          .release = 0.02});
        // The random delay of up to 0.03 s breaks up the even 0.08 s spacing. The last bubble
        // starts at 0.36 s or later and outlasts the 0.4 s splash, so MixAt lengthens the buffer.
        MixAt(out, blorp, 0.04 + 0.08 * i + rng.Range(0.0, 0.03), 0.6f);
    }
    return out;
}

// A cheerful whistle from the stands: a pure note sliding up.
Samples Whistle(double fromHz, double toHz, double seconds) {
    return Render(Tone{.seconds = seconds,
                       .fromHz = fromHz,
                       .toHz = toHz,
                       .attack = 0.015,
                       .release = 0.08,
                       .vibratoHz = 9.0,
                       .vibratoSemitones = 0.15});
}

// A soft mallet note, round and warm.
Samples Mallet(double note, double seconds) {
    Samples out =
        Render(Bell{.hz = MidiToHz(note), .seconds = seconds, .ratio = 4.0, .index = 0.8, .decay = 0.28});
    const Samples body = Render(Tone{.seconds = seconds,
                                     .fromHz = MidiToHz(note),
                                     .toHz = MidiToHz(note),
                                     .wave = Wave::Triangle,
                                     .attack = 0.004,
                                     .decay = 0.35,
                                     .release = 0.1});
    MixAt(out, body, 0.0, 0.7f);
    return out;
}

// A tune of mallet notes, one every `step` seconds, the last one held longer.
Samples MalletTune(const std::vector<double>& notes, double step) {
    Samples out;
    for (std::size_t i = 0; i < notes.size(); ++i)
        MixAt(out, Mallet(notes[i], i + 1 == notes.size() ? 1.1 : 0.5), step * static_cast<double>(i));
    return out;
}

// Each place's own sound at the finish, none of them sad: the winner's big cheer of the whole crowd
// with whistles, clapping and a glitter of bells; a warm "well done!" for the second, a rising
// three-note tune with a few happy voices and clapping; and for the third a gentler two-note tune, a
// couple of voices and clapping.
Samples PlaceSound(int place) {
    const std::string name = "race_place_" + std::to_string(place);
    if (place == 1) {
        Samples out = Cheer(12, 1.3, 1.0, SeedFor(name + " voices"));
        MixAt(out,
              Render(Clapping{.seconds = 2.7, .clappers = 10, .stopsFrom = 2.0, .stopsTo = 2.6},
                     SeedFor(name + " claps")),
              0.0, 0.8f);
        MixAt(out, BellRun({84, 88, 91, 96, 100}, 0.07, 0.7, 0.2), 0.05, 0.4f);
        MixAt(out, Whistle(1700.0, 2600.0, 0.3), 0.35, 0.25f);
        MixAt(out, Whistle(1900.0, 2900.0, 0.35), 0.75, 0.25f);
        return out;
    }
    const bool second = place == 2;
    Samples out = second ? MalletTune({67, 72, 76}, 0.16) : MalletTune({72, 76}, 0.2);
    MixAt(out, Cheer(second ? 5 : 3, 0.9, 1.05, SeedFor(name + " voices")), 0.35, 0.45f);
    MixAt(out,
          Render(Clapping{.seconds = 2.0, .clappers = second ? 6 : 4, .stopsFrom = 1.4, .stopsTo = 1.9},
                 SeedFor(name + " claps")),
          0.0, 0.5f);
    return out;
}

}  // namespace

void AddRaceSounds(std::vector<Clip>& clips) {
    AddClip(clips, "race_get_ready", ClipKind::OneShot, GetReady());
    AddClip(clips, "race_three", ClipKind::OneShot, Beep(69, 0.25));
    AddClip(clips, "race_two", ClipKind::OneShot, Beep(72, 0.25));
    AddClip(clips, "race_one", ClipKind::OneShot, Beep(76, 0.25));
    AddClip(clips, "race_go", ClipKind::OneShot, Go());
    AddClip(clips, "race_mud", ClipKind::OneShot, Mud());
    const double bonkPitches[] = {150.0, 190.0, 125.0};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "race_obstacle_" + std::to_string(i + 1);
        AddClip(clips, name, ClipKind::OneShot, Bonk(bonkPitches[i], SeedFor(name)));
    }
    AddClip(clips, "race_stars", ClipKind::OneShot, Stars());
    AddClip(clips, "race_turbo", ClipKind::OneShot, Turbo());
    AddClip(clips, "race_slow_down", ClipKind::OneShot, SlowDown());
    AddClip(clips, "race_accelerate", ClipKind::OneShot, Accelerate());
    AddClip(clips, "race_lane_change", ClipKind::OneShot, LaneChange(), -4.0);
    AddClip(clips, "race_lane_blocked", ClipKind::OneShot, LaneBlocked());
    for (int i = 0; i < 3; ++i)
        AddClip(clips, "race_star_" + std::to_string(i + 1), ClipKind::OneShot, StarChime(i));
    for (int place = 1; place <= 3; ++place)
        AddClip(clips, "race_place_" + std::to_string(place), ClipKind::LongOneShot, PlaceSound(place));
}

}  // namespace sound_synth
