/*
 * Synthesises the animal calls, the comic hisses and the crowd cheer, and adds the animal ones to
 * a clip list. A Voice is plain data: preset functions fill it in, and one renderer turns it and a
 * seed into samples by driving three resonant filters with a saw and noise mix. Longer sounds are
 * layered by mixing such renders into one buffer at chosen offsets, with a changed pitch or a
 * different seed for each. The cheer follows the same path but draws its voice settings at random,
 * and is returned to the caller instead of being added to the list.
 */
#include <array>
#include <cmath>
#include <string>

#include "synth/blocks.h"
#include "synth/families.h"

namespace sound_synth {

namespace {

struct Formants {
    double f1, f2, f3;  // Hz
};

// A cartoon animal voice: a buzzing source (saw plus a little breath) through three band-pass
// formants that glide from one vowel to another while the pitch rises and falls.
struct Voice {
    // The presets name these fields in designated initialisers, which must follow the declaration
    // order. Fields they leave out keep these defaults: the dogs set no vibrato, so it stays at 0
    // and Render skips it.
    double seconds = 0.3;
    double startHz = 200.0, peakHz = 240.0, endHz = 180.0;  // pitch contour
    double peakAt = 0.3;                                    // fraction of the clip
    Formants from{500.0, 1500.0, 2500.0};
    Formants to{500.0, 1500.0, 2500.0};
    double breath = 0.1;  // 0..1 share of noise in the source
    double vibratoSemitones = 0.0;
    double vibratoHz = 6.0;
    double attack = 0.01, release = 0.1;  // s
};

// Rescales each leg of the contour to run from 0 to 1. With peakAt 0.25, fraction 0.1 is 0.4 of
// the way up and fraction 0.625 is halfway down. A peakAt of 0 goes straight to the second leg and
// never divides by zero, but peakAt must stay below 1 for that second division.
double Contour(const Voice& v, double fraction) {
    if (fraction < v.peakAt) return ExpGlide(v.startHz, v.peakHz, fraction / v.peakAt);
    return ExpGlide(v.peakHz, v.endHz, (fraction - v.peakAt) / (1.0 - v.peakAt));
}

Samples Render(const Voice& v, std::uint64_t seed) {
    const std::size_t count = SampleCount(v.seconds);
    Samples out(count);
    Oscillator source;
    Rng rng(seed);
    // The filters carry state from one sample to the next, so they live outside the loop. Being
    // local to the call, they start afresh for each syllable.
    std::array<Biquad, 3> formants;
    constexpr std::array<float, 3> kFormantGain = {1.0f, 0.7f, 0.3f};
    double hz = v.startHz;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double fraction = t / v.seconds;
        // Pitch and vowel move slowly: updating them every 32 samples (0.7 ms) is inaudible and cheap.
        if (i % 32 == 0) {
            // Index 0 passes the test too, so the filters are tuned before their first sample. The
            // pitch is recomputed from the contour each time, which keeps the vibrato factor below
            // from piling up.
            hz = Contour(v, fraction);
            if (v.vibratoSemitones > 0.0) {
                // Twelve semitones double the frequency, so a depth of 1.2 swings the pitch by
                // about 7% either way (2 to the power 0.1 is 1.072).
                hz *= std::pow(2.0, v.vibratoSemitones * std::sin(2.0 * kPi * v.vibratoHz * t) / 12.0);
            }
            // A half cosine that eases from 0 to 1, so the vowel lingers at both ends. For a first
            // formant going from 350 to 700 Hz, a quarter of the way through gives mix 0.146 and
            // 401 Hz, and halfway gives 525 Hz.
            const double mix = 0.5 - 0.5 * std::cos(kPi * fraction);
            formants[0].SetBandPass(v.from.f1 + (v.to.f1 - v.from.f1) * mix, 5.0);
            formants[1].SetBandPass(v.from.f2 + (v.to.f2 - v.from.f2) * mix, 7.0);
            formants[2].SetBandPass(v.from.f3 + (v.to.f3 - v.from.f3) * mix, 8.0);
        }
        const float excitation =
            static_cast<float>((1.0 - v.breath) * source.Next(Wave::Saw, hz) + v.breath * rng.Noise());
        float s = 0.0f;
        for (std::size_t f = 0; f < formants.size(); ++f)
            s += kFormantGain[f] * formants[f].Process(excitation);
        out[i] = s * Gate(t, v.seconds, v.attack, v.release);
    }
    return out;
}

// Builds a call of one or more syllables (a "woof-woof" is two) from one voice.
Samples Call(const Voice& voice, int syllables, double gap, double pitchStep, std::uint64_t seed) {
    Samples out;
    Voice syllable = voice;
    for (int i = 0; i < syllables; ++i) {
        // Start times use the unchanged syllable length plus the gap: 0.1 s with a 0.06 s gap
        // starts syllables at 0, 0.16 and 0.32 s. Adding the index to the seed gives each syllable
        // different breath noise.
        MixAt(out, Render(syllable, seed + static_cast<std::uint64_t>(i)), (voice.seconds + gap) * i);
        // Only the pitch points are scaled, and the steps compound; vowels and timing stay the
        // same. A start of 135 Hz with step 1.05 gives 141.75 Hz for the second syllable.
        syllable.startHz *= pitchStep;
        syllable.peakHz *= pitchStep;
        syllable.endHz *= pitchStep;
    }
    return out;
}

// In this and the other presets, pitch scales the three contour points but not the formants, so
// the animal keeps its apparent size. Attack and release are in seconds and do not shrink with the
// clip: here they take 0.142 s together, which the shortest bark, 0.2 s, still holds.
Voice BigDog(double pitch, double seconds) {
    return Voice{.seconds = seconds,
                 .startHz = 150.0 * pitch,
                 .peakHz = 175.0 * pitch,
                 .endHz = 105.0 * pitch,
                 .peakAt = 0.25,
                 .from = {350.0, 800.0, 2200.0},
                 .to = {700.0, 1150.0, 2450.0},
                 .breath = 0.3,
                 .attack = 0.012,
                 .release = 0.13};
}

Voice Puppy(double pitch, double seconds) {
    return Voice{.seconds = seconds,
                 .startHz = 600.0 * pitch,
                 .peakHz = 950.0 * pitch,
                 .endHz = 700.0 * pitch,
                 .peakAt = 0.3,
                 .from = {800.0, 1900.0, 3200.0},
                 .to = {1000.0, 1600.0, 3000.0},
                 .breath = 0.15,
                 .attack = 0.006,
                 .release = 0.06};
}

// The second formant drops from 2600 to 1200 Hz while the first rises, which the ear takes as the
// "ee" to "ow" of a meow.
Voice BabyCat(double pitch, double seconds) {
    return Voice{.seconds = seconds,
                 .startHz = 700.0 * pitch,
                 .peakHz = 980.0 * pitch,
                 .endHz = 640.0 * pitch,
                 .peakAt = 0.4,
                 .from = {400.0, 2600.0, 3600.0},
                 .to = {750.0, 1200.0, 3000.0},
                 .breath = 0.1,
                 .vibratoSemitones = 0.3,
                 .vibratoHz = 7.0,
                 .attack = 0.03,
                 .release = 0.15};
}

Voice LadyCat(double pitch, double seconds) {
    return Voice{.seconds = seconds,
                 .startHz = 440.0 * pitch,
                 .peakHz = 640.0 * pitch,
                 .endHz = 380.0 * pitch,
                 .peakAt = 0.35,
                 .from = {350.0, 2100.0, 3000.0},
                 .to = {680.0, 950.0, 2600.0},
                 .breath = 0.08,
                 .vibratoSemitones = 0.4,
                 .vibratoHz = 5.5,
                 .attack = 0.05,
                 .release = 0.2};
}

// The "scary" cat is a comic one: a wobbly hiss that ends in a little "pfft" or a silly rolled "mrrr".
Samples ScaryCat(int variant) {
    const std::uint64_t seed = SeedFor("cat_scary") + static_cast<std::uint64_t>(variant);
    const double seconds = 0.45 + 0.1 * variant;
    Samples out = Render(NoiseBurst{.seconds = seconds,
                                    .filter = NoiseFilter::BandPass,
                                    .fromHz = 3800.0,
                                    .toHz = 5200.0,
                                    .q = 1.4,
                                    .attack = 0.08,
                                    .decay = 0.0,
                                    .release = 0.15,
                                    .seed = seed});
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The gain swings between 0.5 and 1.0 nine times a second, so the hiss wobbles without
        // ever falling silent or getting louder than it was rendered.
        out[i] *= static_cast<float>(0.75 + 0.25 * std::sin(2.0 * kPi * 9.0 * t));
    }
    if (variant == 0) {
        const Samples pfft = Render(NoiseBurst{.seconds = 0.12,
                                               .filter = NoiseFilter::LowPass,
                                               .fromHz = 2500.0,
                                               .toHz = 700.0,
                                               .q = 0.8,
                                               .attack = 0.003,
                                               .decay = 0.03,
                                               .release = 0.03,
                                               .seed = seed + 7});
        // Starts 0.03 s after the hiss ends, at 0.48 s, so a short silence sets the puff apart.
        MixAt(out, pfft, seconds + 0.03, 1.4f);
    } else {
        // Vibrato at 22 Hz is fast enough to be heard as a roll rather than a waver. Variant 1
        // starts at 300 Hz and rises to 330, while variant 2 starts at 340 and falls all the way.
        Voice mrrr{.seconds = 0.35,
                   .startHz = 260.0 + 40.0 * variant,
                   .peakHz = 330.0,
                   .endHz = 230.0,
                   .peakAt = 0.4,
                   .from = {450.0, 1100.0, 2500.0},
                   .to = {600.0, 900.0, 2400.0},
                   .breath = 0.1,
                   .vibratoSemitones = 1.2,
                   .vibratoHz = 22.0,
                   .attack = 0.03,
                   .release = 0.12};
        // Overlaps the tail of the hiss: for variant 1 the hiss lasts 0.55 s and the roll runs
        // from 0.385 to 0.735 s.
        MixAt(out, Render(mrrr, seed + 11), seconds * 0.7, 0.9f);
    }
    return out;
}

// Callers count variants from 0 but clip names count from 1, so "dog_big" with variant 0 becomes
// voice_dog_big_1.
void AddSet(std::vector<Clip>& clips, const std::string& name, int variant, Samples samples) {
    AddClip(clips, "voice_" + name + "_" + std::to_string(variant + 1), ClipKind::OneShot,
            std::move(samples));
}

}  // namespace

Samples Cheer(int voices, double seconds, double pitch, std::uint64_t seed) {
    Samples out;
    Rng rng(seed);
    // Voices are summed with no scaling by their number, so a larger crowd comes out louder. Later
    // voices start up to 0.2 s in, so the result can outlast the requested seconds by that much.
    for (int i = 0; i < voices; ++i) {
        // The other pitch points are multiples of this one, so every voice keeps the same rise and
        // ends above its start: 350 Hz peaks between 472.5 and 560 Hz and ends between 367.5 and
        // 420 Hz.
        const double hz = rng.Range(280.0, 420.0) * pitch;
        const Voice yay{.seconds = seconds * rng.Range(0.8, 1.0),
                        .startHz = hz,
                        .peakHz = hz * rng.Range(1.35, 1.6),
                        .endHz = hz * rng.Range(1.05, 1.2),
                        .peakAt = rng.Range(0.25, 0.4),
                        .from = {rng.Range(650.0, 800.0), rng.Range(1150.0, 1400.0), 2700.0},
                        .to = {rng.Range(320.0, 400.0), rng.Range(2200.0, 2600.0), 3100.0},
                        .breath = 0.2,
                        .vibratoSemitones = 0.3,
                        .vibratoHz = rng.Range(5.5, 7.5),
                        .attack = 0.03,
                        .release = 0.25};
        // The first voice sets off at once, so the cheer answers the moment it is due.
        MixAt(out, Render(yay, rng.NextBits()), i == 0 ? 0.0 : rng.Range(0.02, 0.2),
              static_cast<float>(rng.Range(0.6, 1.0)));
    }
    return out;
}

void AddVoiceSounds(std::vector<Clip>& clips) {
    // Seeds below are spaced ten apart because Call uses one per syllable, counting up from its
    // base. A new entry needs a free block, and a call of more than ten syllables would run into
    // the next.
    const std::uint64_t seed = SeedFor("voices");
    AddSet(clips, "dog_big", 0, Call(BigDog(1.0, 0.26), 1, 0.0, 1.0, seed));
    AddSet(clips, "dog_big", 1, Call(BigDog(0.9, 0.2), 2, 0.08, 1.05, seed + 10));
    AddSet(clips, "dog_big", 2, Call(BigDog(1.1, 0.32), 1, 0.0, 1.0, seed + 20));
    AddSet(clips, "dog_puppy", 0, Call(Puppy(1.0, 0.14), 1, 0.0, 1.0, seed + 30));
    AddSet(clips, "dog_puppy", 1, Call(Puppy(1.1, 0.11), 2, 0.07, 1.08, seed + 40));
    AddSet(clips, "dog_puppy", 2, Call(Puppy(0.95, 0.1), 3, 0.06, 1.04, seed + 50));
    AddSet(clips, "cat_baby", 0, Call(BabyCat(1.0, 0.42), 1, 0.0, 1.0, seed + 60));
    AddSet(clips, "cat_baby", 1, Call(BabyCat(1.12, 0.3), 1, 0.0, 1.0, seed + 70));
    AddSet(clips, "cat_baby", 2, Call(BabyCat(1.05, 0.22), 2, 0.06, 1.1, seed + 80));
    for (int variant = 0; variant < 3; ++variant) AddSet(clips, "cat_scary", variant, ScaryCat(variant));
    AddSet(clips, "cat_lady", 0, Call(LadyCat(1.0, 0.65), 1, 0.0, 1.0, seed + 90));
    AddSet(clips, "cat_lady", 1, Call(LadyCat(0.92, 0.8), 1, 0.0, 1.0, seed + 100));
    AddSet(clips, "cat_lady", 2, Call(LadyCat(1.08, 0.35), 2, 0.05, 0.94, seed + 110));
}

}  // namespace sound_synth
