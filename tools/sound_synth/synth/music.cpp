#include <algorithm>
#include <cmath>

#include "synth/blocks.h"
#include "synth/families.h"

namespace sound_synth {

namespace {

// 120 beats a minute, an easy walking pace for small children: a beat is exactly 22050 samples, so
// the eight bars loop on a sample boundary.
constexpr double kBeatSeconds = 0.5;
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;

struct Note {
    double beat;   // start, in beats from the loop start
    double beats;  // length, in beats
    double midi;
};

// A bouncy tune in C major over C - Am - F - G, twice, the second time a little busier.
constexpr Note kMelody[] = {
    {0, 1, 76},    {1, 1, 79},      {2, 1, 84},     {3, 1, 79},                                     // C
    {4, 1, 81},    {5, 0.5, 79},    {5.5, 0.5, 76}, {6, 2, 72},                                     // Am
    {8, 1, 77},    {9, 1, 81},      {10, 1, 84},    {11, 1, 81},                                    // F
    {12, 0.5, 79}, {12.5, 0.5, 77}, {13, 0.5, 76},  {13.5, 0.5, 74}, {14, 2, 79},                   // G
    {16, 0.5, 76}, {16.5, 0.5, 76}, {17, 1, 79},    {18, 0.5, 84},   {18.5, 0.5, 83}, {19, 1, 84},  // C
    {20, 1, 81},   {21, 1, 76},     {22, 0.5, 81},  {22.5, 0.5, 83}, {23, 1, 84},                   // Am
    {24, 0.5, 84}, {24.5, 0.5, 81}, {25, 1, 77},    {26, 0.5, 81},   {26.5, 0.5, 79}, {27, 1, 77},  // F
    {28, 1, 74},   {29, 1, 79},     {30, 1, 83},    {31, 1, 86},                                    // G
};

// Root note of each bar's chord and its chord tones one octave up.
constexpr double kBarRoots[kBars] = {48, 45, 41, 43, 48, 45, 41, 43};
constexpr double kBarChords[kBars][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                                         {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};

double BeatTime(double beat) {
    return beat * kBeatSeconds;
}

Samples Lead(double midi, double beats) {
    const double hz = MidiToHz(midi);
    // Held notes fade more slowly, so the tune does not drop away at the end of a phrase.
    const double decay = 0.5 * std::max(1.0, beats);
    Samples out = Render(Tone{.seconds = BeatTime(beats) * 0.9 + 0.1,
                              .fromHz = hz,
                              .toHz = hz,
                              .wave = Wave::Square,
                              .attack = 0.01,
                              .decay = decay,
                              .release = 0.1,
                              .vibratoHz = 5.0,
                              .vibratoSemitones = 0.08,
                              .lowPassHz = 2400.0});
    const Samples sine = Render(Tone{.seconds = BeatTime(beats) * 0.9 + 0.1,
                                     .fromHz = hz,
                                     .toHz = hz,
                                     .attack = 0.01,
                                     .decay = decay,
                                     .release = 0.1});
    Scale(out, 0.35f);
    MixAt(out, sine, 0.0, 0.5f);
    return out;
}

Samples Bass(double midi) {
    const double hz = MidiToHz(midi);
    return Render(Tone{.seconds = 0.36,
                       .fromHz = hz,
                       .toHz = hz,
                       .wave = Wave::Triangle,
                       .attack = 0.005,
                       .decay = 0.25,
                       .release = 0.06});
}

Samples Pluck(double midi) {
    const double hz = MidiToHz(midi);
    return Render(Tone{.seconds = 0.16,
                       .fromHz = hz,
                       .toHz = hz,
                       .wave = Wave::Triangle,
                       .attack = 0.004,
                       .decay = 0.06,
                       .release = 0.04});
}

Samples Kick() {
    return Render(Tone{
        .seconds = 0.18, .fromHz = 140.0, .toHz = 45.0, .attack = 0.002, .decay = 0.06, .release = 0.04});
}

Samples Snare(std::uint64_t seed) {
    return Render(NoiseBurst{.seconds = 0.12,
                             .filter = NoiseFilter::BandPass,
                             .fromHz = 2000.0,
                             .toHz = 1500.0,
                             .q = 0.9,
                             .attack = 0.002,
                             .decay = 0.03,
                             .release = 0.03,
                             .seed = seed});
}

Samples Hat(std::uint64_t seed) {
    return Render(NoiseBurst{.seconds = 0.04,
                             .filter = NoiseFilter::HighPass,
                             .fromHz = 7000.0,
                             .toHz = 7000.0,
                             .q = 0.7,
                             .attack = 0.001,
                             .decay = 0.008,
                             .release = 0.01,
                             .seed = seed});
}

// The menu music: lead, bass on every beat, chord plucks on the off-beats and a light beat. Notes
// ringing past the end are folded onto the start, so the loop joins without a gap or a click.
Samples MenuMusic() {
    const std::size_t length = SampleCount(BeatTime(kBars * kBeatsPerBar));
    Samples out(length, 0.0f);
    for (const Note& note : kMelody) MixAt(out, Lead(note.midi, note.beats), BeatTime(note.beat), 0.8f);
    Rng rng(SeedFor("menu_music"));
    constexpr double kBassSteps[kBeatsPerBar] = {0, 7, 12, 7};
    for (int bar = 0; bar < kBars; ++bar) {
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            const double at = static_cast<double>(bar * kBeatsPerBar + beat);
            MixAt(out, Bass(kBarRoots[bar] + kBassSteps[beat]), BeatTime(at), 0.9f);
            for (double chordNote : kBarChords[bar]) MixAt(out, Pluck(chordNote), BeatTime(at + 0.5), 0.12f);
            MixAt(out, beat % 2 == 0 ? Kick() : Snare(rng.NextBits()), BeatTime(at),
                  beat % 2 == 0 ? 0.7f : 0.25f);
            MixAt(out, Hat(rng.NextBits()), BeatTime(at + 0.5), 0.12f);
        }
    }
    FoldTail(out, length);
    return out;
}

// The rest screen's lullaby: a slow waltz in F major at 90 beats a minute (a beat is exactly 29400
// samples), a soft sine melody over a low root and quiet chord tones, no beat at all.
constexpr double kLullabyBeatSeconds = 2.0 / 3.0;
constexpr int kLullabyBeatsPerBar = 3;

constexpr Note kLullabyMelody[] = {
    {0, 2, 72},  {2, 1, 69},                // F
    {3, 2, 67},  {5, 1, 64},                // C
    {6, 1, 65},  {7, 1, 69},  {8, 1, 74},   // Dm
    {9, 3, 72},                             // Bb
    {12, 2, 72}, {14, 1, 77},               // F
    {15, 1, 76}, {16, 1, 74}, {17, 1, 72},  // C
    {18, 1, 70}, {19, 1, 69}, {20, 1, 67},  // Bb
    {21, 3, 65},                            // F
};
constexpr double kLullabyRoots[kBars] = {53, 48, 50, 46, 53, 48, 46, 53};
constexpr double kLullabyChords[kBars][2] = {{57, 60}, {55, 60}, {57, 62}, {58, 62},
                                             {57, 60}, {55, 60}, {58, 62}, {57, 60}};

Samples SoftTone(double midi, double seconds, double decay) {
    const double hz = MidiToHz(midi);
    return Render(Tone{.seconds = seconds,
                       .fromHz = hz,
                       .toHz = hz,
                       .attack = 0.06,
                       .decay = decay,
                       .release = 0.25,
                       .vibratoHz = 4.5,
                       .vibratoSemitones = 0.05});
}

Samples Lullaby() {
    const std::size_t length = SampleCount(kLullabyBeatSeconds * kBars * kLullabyBeatsPerBar);
    Samples out(length, 0.0f);
    for (const Note& note : kLullabyMelody) {
        const double seconds = note.beats * kLullabyBeatSeconds + 0.3;
        MixAt(out, SoftTone(note.midi, seconds, 0.9 * std::max(1.0, note.beats)),
              note.beat * kLullabyBeatSeconds, 0.7f);
    }
    for (int bar = 0; bar < kBars; ++bar) {
        const double barStart = static_cast<double>(bar * kLullabyBeatsPerBar) * kLullabyBeatSeconds;
        MixAt(out, SoftTone(kLullabyRoots[bar], 3 * kLullabyBeatSeconds, 1.2), barStart, 0.5f);
        for (int beat = 1; beat < kLullabyBeatsPerBar; ++beat) {
            for (double chordNote : kLullabyChords[bar]) {
                MixAt(out, SoftTone(chordNote, kLullabyBeatSeconds, 0.35),
                      barStart + beat * kLullabyBeatSeconds, 0.14f);
            }
        }
    }
    FoldTail(out, length);
    LowPassLoop(out, 3000.0);
    return out;
}

}  // namespace

void AddMusic(std::vector<Clip>& clips) {
    AddClip(clips, "menu_music", ClipKind::Loop, MenuMusic(), kBackgroundPeakDb);
    AddClip(clips, "lullaby", ClipKind::Loop, Lullaby(), kBackgroundPeakDb);
}

}  // namespace sound_synth
