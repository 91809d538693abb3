/*
 * Builds the party clips, from applause to a prize fanfare, by rendering short noise bursts, tones
 * and bells and mixing them into one buffer at times given in seconds. The small helpers return
 * single claps, sparks, thumps and brass notes, which the clip builders layer;
 * AddCelebrationSounds then appends the finished clips to the caller's list. Randomness comes from
 * generators and noise seeds derived from fixed names or passed in by the caller. Helpers draw
 * from the generator they are handed, so adding, removing or reordering a draw changes everything
 * rendered after it in that clip.
 */
#include <cmath>

#include "synth/blocks.h"
#include "synth/families.h"

namespace sound_synth {

namespace {

// One hand clap: a burst of mid-band noise with a fast decay.
Samples Clap(Rng& rng) {
    // Braced initialisers are evaluated in order, so the five draws happen in the order written.
    // The last one seeds the noise, which keeps two claps from sharing the same grain.
    return Render(NoiseBurst{.seconds = 0.06,
                             .filter = NoiseFilter::BandPass,
                             .fromHz = rng.Range(900.0, 2200.0),
                             .toHz = rng.Range(800.0, 1800.0),
                             .q = rng.Range(0.8, 1.6),
                             .attack = 0.001,
                             .decay = rng.Range(0.008, 0.016),
                             .release = 0.01,
                             .seed = rng.NextBits()});
}

// A soft low "whump" and a crackle of tiny sparks that slowly thins out.
Samples Crackle(Rng& rng, double from, double seconds, int sparks) {
    Samples out;
    for (int i = 0; i < sparks; ++i) {
        // The power crowds sparks towards the start: a draw of 0.5 gives about 0.31, so with from
        // 0.05 and seconds 1.25 the spark lands near 0.43 s rather than 0.68 s.
        const double at = from + seconds * std::pow(rng.Uniform(), 1.7);
        const Samples spark = Render(NoiseBurst{.seconds = 0.02,
                                                .filter = NoiseFilter::HighPass,
                                                .fromHz = rng.Range(2500.0, 5000.0),
                                                .toHz = 3000.0,
                                                .q = 0.7,
                                                .attack = 0.0005,
                                                .decay = 0.003,
                                                .release = 0.004,
                                                .seed = rng.NextBits()});
        // Later sparks are quieter too, falling linearly to 40% of their drawn loudness at the end
        // of the span.
        MixAt(out, spark, at, static_cast<float>(rng.Range(0.3, 0.8) * (1.0 - 0.6 * (at - from) / seconds)));
    }
    return out;
}

// Low noise gives the blast its breath and a tone gliding from 110 to 60 Hz gives it weight.
Samples Whump(Rng& rng, float gain) {
    Samples out = Render(NoiseBurst{.seconds = 0.35,
                                    .filter = NoiseFilter::LowPass,
                                    .fromHz = 600.0,
                                    .toHz = 150.0,
                                    .q = 0.7,
                                    .attack = 0.004,
                                    .decay = 0.08,
                                    .release = 0.05,
                                    .seed = rng.NextBits()});
    const Samples body =
        Render(Tone{.seconds = 0.3, .fromHz = 110.0, .toHz = 60.0, .attack = 0.004, .decay = 0.08});
    MixAt(out, body, 0.0, 0.5f);
    // Scaling after the mix keeps the balance of noise and tone the same at every gain.
    Scale(out, gain);
    return out;
}

Samples Fireworks() {
    Rng rng(SeedFor("fireworks"));
    Samples out = Whump(rng, 1.0f);
    // Crackle has already added its own start time to each spark, so it is mixed at 0.0; an offset
    // here would delay the sparks twice.
    MixAt(out, Crackle(rng, 0.05, 1.25, 90), 0.0, 0.8f);
    MixAt(out, Whump(rng, 0.6f), 0.45);
    MixAt(out, Crackle(rng, 0.5, 0.85, 50), 0.0, 0.6f);
    // The last spark can end at about 1.37 s, so this pads the tail to a fixed length instead of
    // cutting it.
    out.resize(SampleCount(1.45));
    return out;
}

// A rubber balloon: a sharp bright burst over a short low thump.
Samples BalloonPop() {
    Samples out = Render(NoiseBurst{.seconds = 0.18,
                                    .filter = NoiseFilter::HighPass,
                                    .fromHz = 1800.0,
                                    .toHz = 900.0,
                                    .q = 0.7,
                                    .attack = 0.0005,
                                    .decay = 0.025,
                                    .release = 0.03,
                                    .seed = SeedFor("balloon_pop")});
    const Samples thump =
        Render(Tone{.seconds = 0.1, .fromHz = 220.0, .toHz = 90.0, .attack = 0.001, .decay = 0.025});
    MixAt(out, thump, 0.0, 0.7f);
    return out;
}

// A brass-like note: a saw whose filter opens on the attack, with a touch of vibrato.
Samples Brass(double note, double seconds) {
    const Samples a = Render(Tone{.seconds = seconds,
                                  .fromHz = MidiToHz(note),
                                  .toHz = MidiToHz(note),
                                  .wave = Wave::Saw,
                                  .attack = 0.02,
                                  .decay = 0.0,
                                  .release = 0.08,
                                  .vibratoHz = 5.5,
                                  .vibratoSemitones = 0.12,
                                  .lowPassHz = 1800.0});
    Samples out = a;
    // The second voice is 0.3% sharp, about 5 cents, so it beats slowly against the saw and
    // thickens the note; at 392 Hz the two differ by about 1.2 Hz.
    const Samples b = Render(Tone{.seconds = seconds,
                                  .fromHz = MidiToHz(note) * 1.003,
                                  .toHz = MidiToHz(note) * 1.003,
                                  .wave = Wave::Square,
                                  .attack = 0.02,
                                  .release = 0.08,
                                  .lowPassHz = 1200.0});
    MixAt(out, b, 0.0, 0.4f);
    return out;
}

// "Ta-da-da-daaa!": three quick notes up and a held major chord with a shimmer on top.
Samples PrizeFanfare() {
    Samples out;
    const double step = 0.13;
    // Notes last 0.12 s on a 0.13 s step, leaving a 10 ms gap that keeps them separate.
    MixAt(out, Brass(67, 0.12), 0.0 * step);
    MixAt(out, Brass(72, 0.12), 1.0 * step);
    MixAt(out, Brass(76, 0.12), 2.0 * step);
    // Four voices sound together from 0.39 s, hence the lower gain for each.
    for (double note : {72.0, 76.0, 79.0, 84.0}) MixAt(out, Brass(note, 1.2), 3.0 * step, 0.6f);
    // The bells run up the same chord two octaves higher.
    MixAt(out, BellRun({96, 100, 103, 108}, 0.06, 0.8, 0.25), 3.0 * step, 0.5f);
    Samples shimmer = Render(NoiseBurst{.seconds = 1.3,
                                        .filter = NoiseFilter::HighPass,
                                        .fromHz = 7000.0,
                                        .toHz = 7000.0,
                                        .q = 0.7,
                                        .attack = 0.005,
                                        .decay = 0.35,
                                        .release = 0.3,
                                        .seed = SeedFor("prize_fanfare")});
    MixAt(out, shimmer, 3.0 * step, 0.25f);
    return out;
}

}  // namespace

// Many claps at random moments, dense in the middle, thinning at the end.
Samples Render(const Clapping& crowd, std::uint64_t seed) {
    Samples out(SampleCount(crowd.seconds), 0.0f);
    Rng rng(seed);
    for (int clapper = 0; clapper < crowd.clappers; ++clapper) {
        // The first clapper starts at once, so the applause answers the moment it is due.
        const double entry = rng.Range(0.0, 0.15);
        // The entry time is drawn even for the first clapper, who ignores it, so each clapper
        // takes the same draws before clapping begins.
        double t = clapper == 0 ? 0.0 : entry;
        const double period = rng.Range(0.18, 0.26);
        const double stopsAt = rng.Range(crowd.stopsFrom, crowd.stopsTo);
        const float loudness = static_cast<float>(rng.Range(0.5, 1.0));
        while (t < stopsAt) {
            // Each clapper fades over the last 0.6 s before their own stop: with 0.3 s left, a
            // clap plays at half loudness.
            const float fade = static_cast<float>(std::min(1.0, (stopsAt - t) / 0.6));
            MixAt(out, Clap(rng), t, loudness * fade);
            // The jitter is applied to every gap, so clappers drift apart instead of locking into
            // a beat; a 0.2 s period gives gaps of 0.17 to 0.23 s.
            t += period * rng.Range(0.85, 1.15);
        }
    }
    // A clap begun just before a late stop may ring past the end, so the length is set again.
    out.resize(SampleCount(crowd.seconds));
    return out;
}

// A rising whistle lasts 0.45 s and the blast is mixed in just as it ends, with sparks following
// from 0.5 s; changing the whistle's length means moving both.
Samples SingleFirework(std::uint64_t seed) {
    Rng rng(seed);
    Samples out =
        Render(Tone{.seconds = 0.45, .fromHz = 500.0, .toHz = 1600.0, .attack = 0.08, .release = 0.1});
    Scale(out, 0.35f);
    MixAt(out, Whump(rng, 0.9f), 0.45);
    MixAt(out, Crackle(rng, 0.5, 0.9, 60), 0.0, 0.8f);
    out.resize(SampleCount(1.45));
    return out;
}

// Seeds are taken from the clip names, so renaming one in SeedFor also changes how that clip
// sounds.
void AddCelebrationSounds(std::vector<Clip>& clips) {
    AddClip(clips, "applause", ClipKind::LongOneShot, Render(Clapping{}, SeedFor("applause")));
    AddClip(clips, "fireworks", ClipKind::OneShot, Fireworks());
    AddClip(clips, "firework", ClipKind::OneShot, SingleFirework(SeedFor("firework")));
    AddClip(clips, "balloon_pop", ClipKind::OneShot, BalloonPop(), -4.0);
    AddClip(clips, "prize_fanfare", ClipKind::LongOneShot, PrizeFanfare());
}

}  // namespace sound_synth
