/*
 * Builds short interface clips by rendering tones, bells and noise bursts and mixing them together
 * at offsets given in seconds. AddUiSounds runs each private recipe once and passes the samples to
 * AddClip under a fixed name. The recipes that use noise or random choices take their seed from a
 * text label. BellRun stays outside the unnamed namespace because the wash sounds call it too.
 */
#include <cmath>

#include "synth/blocks.h"
#include "synth/families.h"

namespace sound_synth {

// Note i starts at i * stepSeconds, so a ring longer than the step makes neighbours overlap. An
// empty list gives empty samples.
Samples BellRun(const std::vector<double>& notes, double stepSeconds, double ringSeconds, double decay) {
    Samples out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Samples note = Render(Bell{
            .hz = MidiToHz(notes[i]), .seconds = ringSeconds, .ratio = 2.0, .index = 1.5, .decay = decay});
        MixAt(out, note, stepSeconds * static_cast<double>(i), 0.6f);
    }
    return out;
}

namespace {

// A rounded "blop": a sine that jumps up in pitch, like a soap bubble popping.
Samples ButtonPop() {
    Samples out =
        Render(Tone{.seconds = 0.12, .fromHz = 380.0, .toHz = 1100.0, .attack = 0.002, .decay = 0.03});
    const Samples body =
        Render(Tone{.seconds = 0.12, .fromHz = 190.0, .toHz = 300.0, .attack = 0.002, .decay = 0.02});
    MixAt(out, body, 0.0, 0.5f);
    return out;
}

// The classic two-note coin: a short bell and a higher, ringing one.
Samples Coin() {
    Samples out = Render(Bell{.hz = MidiToHz(83), .seconds = 0.09, .ratio = 2.0, .index = 1.2, .decay = 0.2});
    const Samples high =
        Render(Bell{.hz = MidiToHz(88), .seconds = 0.45, .ratio = 2.0, .index = 1.2, .decay = 0.15});
    // Enters 0.02 seconds before the first bell's 0.09 seconds are up, so there is no gap between
    // the notes.
    MixAt(out, high, 0.07);
    return out;
}

// Ten coins: a quick arpeggio up two octaves, then a shower of tiny high pings.
Samples Coin10() {
    Samples out = BellRun({76, 79, 83, 88, 91, 95}, 0.055, 0.5, 0.14);
    Rng rng(SeedFor("coin10"));
    for (int i = 0; i < 14; ++i) {
        // Flooring keeps the pings on whole semitones from 96 upwards; the raw random value would
        // fall between notes.
        const double hz = MidiToHz(96.0 + std::floor(rng.Range(0.0, 10.0)));
        const Samples ping =
            Render(Bell{.hz = hz, .seconds = 0.25, .ratio = 3.0, .index = 0.8, .decay = 0.06});
        // The jitter stays below the 0.05 spacing, so pings keep their order. Gain falls from 0.35
        // to 0.35 - 0.015 * 13 = 0.155.
        MixAt(out, ping, 0.3 + 0.05 * i + rng.Range(0.0, 0.03), static_cast<float>(0.35 - 0.015 * i));
    }
    return out;
}

// Paper sliding: band-passed noise sweeping up, swelling then fading.
Samples PageSlide() {
    // Attack and release fill 0.31 of the 0.32 seconds, leaving almost no steady middle.
    return Render(NoiseBurst{.seconds = 0.32,
                             .filter = NoiseFilter::BandPass,
                             .fromHz = 700.0,
                             .toHz = 3200.0,
                             .q = 1.2,
                             .attack = 0.16,
                             .decay = 0.0,
                             .release = 0.15,
                             .seed = SeedFor("page_slide")});
}

// Clicks that slow down as the wheel loses speed; each click a tiny wooden tick.
Samples WheelRatchet() {
    Samples out;
    Rng rng(SeedFor("wheel_ratchet"));
    const double seconds = 3.0;
    double t = 0.0;
    int index = 0;
    // A tick lasts 0.03 seconds, so starting none after 2.95 ends the clip within 3 seconds.
    while (t < seconds - 0.05) {
        Samples tick = Render(NoiseBurst{.seconds = 0.03,
                                         .filter = NoiseFilter::BandPass,
                                         .fromHz = 2600.0,
                                         .toHz = 2200.0,
                                         .q = 4.0,
                                         .attack = 0.0005,
                                         .decay = 0.006,
                                         .release = 0.005,
                                         .seed = rng.NextBits()});
        const Samples knock = Render(Tone{.seconds = 0.03,
                                          .fromHz = 1500.0,
                                          .toHz = 1200.0,
                                          .attack = 0.0005,
                                          .decay = 0.005,
                                          .release = 0.005});
        MixAt(tick, knock, 0.0, 0.6f);
        MixAt(out, tick, t, index % 2 == 0 ? 1.0f : 0.85f);
        const double progress = t / seconds;
        // At t = 0 this gives 25 ticks per second, a gap of 0.04 seconds; near the end it
        // approaches 3, a gap of about 0.33. The added 3 keeps the step below from growing without
        // limit.
        const double rate = 22.0 * std::pow(1.0 - progress, 1.6) + 3.0;  // ticks per second
        t += 1.0 / rate;
        ++index;
    }
    return out;
}

}  // namespace

void AddUiSounds(std::vector<Clip>& clips) {
    AddClip(clips, "button_pop", ClipKind::OneShot, ButtonPop());
    AddClip(clips, "coin", ClipKind::OneShot, Coin());
    AddClip(clips, "coin10", ClipKind::OneShot, Coin10());
    AddClip(clips, "page_slide", ClipKind::OneShot, PageSlide(), -4.0);
    AddClip(clips, "wheel_ratchet", ClipKind::LongOneShot, WheelRatchet());
}

}  // namespace sound_synth
