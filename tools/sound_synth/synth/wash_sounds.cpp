/*
 * Makes the sounds of the washing scene: one-shot effects and, for each tool, a one-second loop
 * with matching start and end clips. ToolLoop lays a seamless noise bed and mixes events over it
 * with wrap-around, so whatever runs past the end continues at the beginning. ToolStart and
 * ToolEnd then cut their texture from that finished loop, which is why AddWashSounds renders it
 * first. Anything added to a loop has to keep its two ends joined, through whole cycles, wrapped
 * mixing or loop-aware filtering.
 */
#include <cmath>
#include <string>

#include "synth/blocks.h"
#include "synth/families.h"

namespace sound_synth {

namespace {

// Has to match the switch in ToolLoop, where the default branch serves tool 6; a higher count
// would give the extra tools the polish sound.
constexpr int kToolCount = 7;
constexpr double kLoopSeconds = 1.0;
// Extra noise rendered past the loop length, as material for blending the seam.
constexpr double kCrossfadeSeconds = 0.15;
// Corner above which the hissing loops are rolled off, twice over, to keep them soft.
constexpr double kSoftTopHz = 8000.0;

// A steady noise bed that loops seamlessly: rendered a little long and cross-faded into its start.
Samples NoiseBed(NoiseFilter filter, double hz, double q, std::uint64_t seed) {
    const std::size_t length = SampleCount(kLoopSeconds);
    // Start and end frequency are equal and the fades are zero, so the noise has the same colour
    // and level on both sides of the seam.
    Samples bed = Render(NoiseBurst{.seconds = kLoopSeconds + kCrossfadeSeconds,
                                    .filter = filter,
                                    .fromHz = hz,
                                    .toHz = hz,
                                    .q = q,
                                    .attack = 0.0,
                                    .decay = 0.0,
                                    .release = 0.0,
                                    .seed = seed});
    CrossfadeLoop(bed, length);
    return bed;
}

// Amplitude wobble with a whole number of cycles per loop, so it keeps the loop seamless.
void Wobble(Samples& loop, int cyclesPerLoop, double depth) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // Dividing by the size rather than size - 1 makes the sample after the last one land on a
        // full cycle, which is where the loop starts again.
        const double x = static_cast<double>(i) / static_cast<double>(loop.size());
        // The gain runs from 1 down to 1 - 2 * depth: a depth of 0.15 dips to 0.7 and 0.4 dips to
        // 0.2. Above 0.5 it would go negative and flip the signal.
        loop[i] *= static_cast<float>(1.0 - depth + depth * std::cos(2.0 * kPi * cyclesPerLoop * x));
    }
}

// The decay follows the length, so short and long blips keep a similar shape, while attack and
// release stay fixed. Rising or falling depends only on the order of the two frequencies.
Samples Blip(double fromHz, double toHz, double seconds) {
    return Render(Tone{.seconds = seconds,
                       .fromHz = fromHz,
                       .toHz = toHz,
                       .attack = 0.003,
                       .decay = seconds / 3.0,
                       .release = 0.01});
}

// The working sound of each tool, one second long, its end joining its start.
Samples ToolLoop(int tool) {
    // The factor of 101 keeps the tools' seeds well apart, so the seed + 1 of a second bed does
    // not meet the seed of the next tool.
    const std::uint64_t seed = SeedFor("wash_loop") + static_cast<std::uint64_t>(tool) * 101;
    Rng rng(seed);
    const std::size_t length = SampleCount(kLoopSeconds);
    Samples loop;
    switch (tool) {
        case 0: {  // hose spray: hissing water with a gentle pulse
            loop = NoiseBed(NoiseFilter::HighPass, 2500.0, 0.7, seed);
            const Samples body = NoiseBed(NoiseFilter::BandPass, 1100.0, 0.8, seed + 1);
            // Both beds are seamless and equally long, so adding them sample by sample is seamless
            // too.
            for (std::size_t i = 0; i < length; ++i) loop[i] = 0.6f * loop[i] + body[i];
            // Plays as long as the child sprays: without its top the hiss turns shrill.
            LowPassLoop(loop, kSoftTopHz);
            LowPassLoop(loop, kSoftTopHz);
            // Comes after the filtering, so the pulse acts on the softened sound; four whole
            // cycles fit the loop.
            Wobble(loop, 4, 0.15);
            break;
        }
        case 1: {  // sponge: two soapy squishes a second over a wet bed
            loop = NoiseBed(NoiseFilter::LowPass, 700.0, 0.7, seed);
            // Turns the bed down before the squishes are mixed in, so that only the bed gets
            // quieter.
            Scale(loop, 0.25f);
            for (int i = 0; i < 2; ++i) {
                const Samples squish = Render(NoiseBurst{.seconds = 0.3,
                                                         .filter = NoiseFilter::BandPass,
                                                         .fromHz = 450.0,
                                                         .toHz = 1800.0,
                                                         .q = 3.0,
                                                         .attack = 0.08,
                                                         .release = 0.15,
                                                         .seed = rng.NextBits()});
                MixWrapped(loop, squish, length / 2 * i, 1.6f);
                // The blip sits 0.2 seconds into its squish, at 0.2 and 0.7 seconds of the loop.
                MixWrapped(loop, Blip(900.0, 1500.0, 0.05), length / 2 * i + SampleCount(0.2), 0.2f);
            }
            break;
        }
        case 2: {  // brush: quick scrubs back and forth
            // There is no bed here, so the loop needs its full length of silence before anything
            // is mixed into it.
            loop.assign(length, 0.0f);
            for (int i = 0; i < 6; ++i) {
                // Even scrubs sweep up and odd ones sweep down over the same range; an even number
                // of scrubs keeps the alternation going across the seam.
                const bool up = i % 2 == 0;
                const Samples scrub = Render(NoiseBurst{.seconds = 0.15,
                                                        .filter = NoiseFilter::BandPass,
                                                        .fromHz = up ? 2200.0 : 3600.0,
                                                        .toHz = up ? 3600.0 : 2200.0,
                                                        .q = 2.0,
                                                        .attack = 0.05,
                                                        .release = 0.08,
                                                        .seed = rng.NextBits()});
                // Scrubs start every sixth of a second and last 0.15, which leaves about 0.017
                // seconds of silence between them.
                MixWrapped(loop, scrub, length / 6 * i, 1.0f);
            }
            break;
        }
        case 3: {  // foam: a fizz with many little bubbles
            loop = NoiseBed(NoiseFilter::HighPass, 5000.0, 0.7, seed);
            Scale(loop, 0.2f);
            for (int i = 0; i < 24; ++i) {
                const double hz = rng.Range(800.0, 2000.0);
                // A bubble may start anywhere in the loop. One starting at 0.99 seconds lasts
                // 0.03, so its last 0.02 wraps round to the beginning.
                MixWrapped(loop, Blip(hz, hz * 1.6, 0.03), SampleCount(rng.Range(0.0, kLoopSeconds)),
                           static_cast<float>(rng.Range(0.2, 0.5)));
            }
            // Runs after the bubbles are in, so they are softened together with the fizz.
            LowPassLoop(loop, kSoftTopHz);
            LowPassLoop(loop, kSoftTopHz);
            break;
        }
        case 4: {  // rinse: flowing water with low gurgles
            loop = NoiseBed(NoiseFilter::LowPass, 900.0, 0.7, seed);
            const Samples splash = NoiseBed(NoiseFilter::BandPass, 2200.0, 1.0, seed + 1);
            for (std::size_t i = 0; i < length; ++i) loop[i] += 0.4f * splash[i];
            // Done before the gurgles are added, so only the water swells and they keep their own
            // level.
            Wobble(loop, 3, 0.2);
            for (int i = 0; i < 8; ++i) {
                const double hz = rng.Range(200.0, 450.0);
                MixWrapped(loop, Blip(hz, hz * 1.4, 0.06), SampleCount(rng.Range(0.0, kLoopSeconds)), 0.25f);
            }
            break;
        }
        case 5: {  // dryer: a soft blower with its motor hum
            loop = NoiseBed(NoiseFilter::LowPass, 1400.0, 0.7, seed);
            const Samples rush = NoiseBed(NoiseFilter::BandPass, 600.0, 0.8, seed + 1);
            Oscillator hum;
            Oscillator overtone;
            for (std::size_t i = 0; i < length; ++i) {
                // At 100 and 200 Hz the hum completes whole cycles in one second and meets itself
                // at the seam. A pitch or loop length that breaks this would click on each repeat.
                loop[i] +=
                    rush[i] + 0.12f * hum.Next(Wave::Sine, 100.0) + 0.05f * overtone.Next(Wave::Sine, 200.0);
            }
            break;
        }
        default: {  // polish: cloth rubbing, little squeaks and twinkles
            loop = NoiseBed(NoiseFilter::BandPass, 3000.0, 1.5, seed);
            Scale(loop, 0.4f);
            // Applied to the cloth noise alone; squeaks and twinkles come later and are not dipped
            // by it.
            Wobble(loop, 4, 0.4);
            for (int i = 0; i < 4; ++i) {
                const Samples squeak = Render(Tone{.seconds = 0.16,
                                                   .fromHz = 1100.0,
                                                   .toHz = 1350.0,
                                                   .attack = 0.04,
                                                   .release = 0.08,
                                                   .vibratoHz = 14.0,
                                                   .vibratoSemitones = 0.8});
                // Squeaks start at 0.05, 0.30, 0.55 and 0.80 seconds, so the last one ends at
                // 0.96, before the seam.
                MixWrapped(loop, squeak, length / 4 * i + SampleCount(0.05), 0.12f);
            }
            for (int i = 0; i < 2; ++i) {
                const Samples twinkle = Render(Bell{
                    .hz = MidiToHz(100 + 3 * i), .seconds = 0.3, .ratio = 3.0, .index = 1.0, .decay = 0.08});
                // The second twinkle starts at 0.8 and rings for 0.3 seconds, so its last 0.1
                // wraps into the start of the loop.
                MixWrapped(loop, twinkle, length / 2 * i + SampleCount(0.3), 0.12f);
            }
            break;
        }
    }
    return loop;
}

// The tool's sound swelling in behind a rising "bloop" as the child picks it up.
Samples ToolStart(int tool, const Samples& loop) {
    // Copies the opening of the loop, which must hold at least 0.45 seconds; a shorter one would
    // put the end iterator out of range.
    Samples texture(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(SampleCount(0.45)));
    for (std::size_t i = 0; i < texture.size(); ++i) {
        texture[i] *= Gate(static_cast<double>(i) / kSampleRate, 0.45, 0.2, 0.15) * 0.7f;
    }
    // Each tool sits two semitones above the one before, from note 67 for tool 0 to 79 for tool 6.
    // The blip climbs one octave from there.
    const double base = MidiToHz(67 + 2 * tool);
    MixAt(texture, Blip(base, base * 2.0, 0.14), 0.0);
    return texture;
}

// The tool's sound dying away behind a falling "bloop" as it is put down.
Samples ToolEnd(int tool, const Samples& loop) {
    Samples texture(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(SampleCount(0.4)));
    for (std::size_t i = 0; i < texture.size(); ++i) {
        // The level falls by a factor of e every 0.1 seconds. At the 0.4 second cut it is about
        // 0.7 * 0.018 = 0.013, so the end is barely noticeable.
        texture[i] *= static_cast<float>(0.7 * std::exp(-static_cast<double>(i) / kSampleRate / 0.1));
    }
    // Twelve semitones above the base in ToolStart, so halving it retraces the same octave
    // downwards: tool 0 rises from 67 to 79 and falls from 79 to 67.
    const double base = MidiToHz(79 + 2 * tool);
    MixAt(texture, Blip(base, base * 0.5, 0.16), 0.04);
    return texture;
}

Samples WashCoin() {
    Samples out = BellRun({84, 91}, 0.07, 0.45, 0.14);
    MixAt(out, Blip(600.0, 1300.0, 0.06), 0.0, 0.4f);
    return out;
}

Samples ToolAppear() {
    Samples out = Blip(300.0, 900.0, 0.16);
    // The braces make a list holding the single note 93, so the step of 0.0 has no effect. The
    // bell enters 0.04 seconds before the blip ends.
    MixAt(out, BellRun({93}, 0.0, 0.4, 0.12), 0.12, 0.8f);
    return out;
}

Samples ToolDisappear() {
    Samples out = Render(Tone{.seconds = 0.28,
                              .fromHz = 900.0,
                              .toHz = 250.0,
                              .wave = Wave::Triangle,
                              .attack = 0.005,
                              .decay = 0.12,
                              .release = 0.05});
    const Samples puff = Render(NoiseBurst{.seconds = 0.2,
                                           .filter = NoiseFilter::BandPass,
                                           .fromHz = 2500.0,
                                           .toHz = 800.0,
                                           .q = 1.0,
                                           .attack = 0.01,
                                           .decay = 0.05,
                                           .release = 0.05,
                                           .seed = SeedFor("wash_tool_disappear")});
    // The puff starts with the tone but is shorter, 0.2 against 0.28 seconds, so the falling tone
    // is left alone at the end.
    MixAt(out, puff, 0.0, 0.4f);
    return out;
}

// "All clean!": a bouncy run up the major chord and a ringing chord with sparkles.
Samples Finish() {
    Samples out = BellRun({67, 72, 76, 79}, 0.1, 0.4, 0.12);
    // Each call renders one note, and all four are mixed at 0.42 seconds, so they sound as a
    // chord. The last note of the run started at 0.3 and is still ringing. BellRun's own 0.6 also
    // applies, giving 0.6 * 0.7 = 0.42 per note.
    for (double note : {72.0, 76.0, 79.0, 84.0}) MixAt(out, BellRun({note}, 0.0, 0.9, 0.3), 0.42, 0.7f);
    MixAt(out, BellRun({96, 100, 103, 108}, 0.05, 0.4, 0.08), 0.5, 0.4f);
    return out;
}

Samples BubbleAppear() {
    Samples out = Blip(450.0, 1500.0, 0.09);
    // Overlaps the last 0.02 seconds of the first chirp, so the two join into one sound.
    MixAt(out, Blip(1200.0, 2200.0, 0.04), 0.07, 0.4f);
    return out;
}

// Twinkles of high bells, a different little pattern each.
Samples Shine(int variant) {
    Rng rng(SeedFor("wash_shine") + static_cast<std::uint64_t>(variant));
    Samples out;
    for (int i = 0; i < 6; ++i) {
        // Flooring and doubling picks notes two semitones apart, starting at 93. Variant 1 is
        // moved up by one semitone, which puts it on the notes in between.
        const double note = 93.0 + 2.0 * std::floor(rng.Range(0.0, 6.0)) + (variant == 1 ? 1.0 : 0.0);
        const Samples ping =
            Render(Bell{.hz = MidiToHz(note), .seconds = 0.35, .ratio = 3.5, .index = 1.2, .decay = 0.07});
        // Jitter of at most 0.02 against a spacing of 0.06 keeps the pings in order, while their
        // gain drops from 1.0 to 0.5.
        MixAt(out, ping, 0.06 * i + rng.Range(0.0, 0.02), static_cast<float>(1.0 - 0.1 * i));
    }
    return out;
}

}  // namespace

void AddWashSounds(std::vector<Clip>& clips) {
    AddClip(clips, "wash_coin", ClipKind::OneShot, WashCoin());
    AddClip(clips, "wash_tool_appear", ClipKind::OneShot, ToolAppear());
    AddClip(clips, "wash_tool_disappear", ClipKind::OneShot, ToolDisappear());
    AddClip(clips, "wash_finish", ClipKind::OneShot, Finish());
    AddClip(clips, "wash_bubble_appear", ClipKind::OneShot, BubbleAppear());
    for (int variant = 0; variant < 3; ++variant) {
        AddClip(clips, "wash_shine_" + std::to_string(variant + 1), ClipKind::OneShot, Shine(variant));
    }
    for (int tool = 0; tool < kToolCount; ++tool) {
        // Rendered once per tool and shared by the three clips below, so start, loop and end have
        // the same texture.
        const Samples loop = ToolLoop(tool);
        // Tool clips are numbered from 0, unlike the shine clips above, which are numbered from 1.
        const std::string suffix = "_" + std::to_string(tool);
        AddClip(clips, "wash_start" + suffix, ClipKind::OneShot, ToolStart(tool, loop));
        AddClip(clips, "wash_end" + suffix, ClipKind::OneShot, ToolEnd(tool, loop));
        AddClip(clips, "wash_loop" + suffix, ClipKind::Loop, loop, kBackgroundPeakDb);
    }
}

}  // namespace sound_synth
