#include "synth/clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sound_synth {

namespace {

constexpr double kFadeInSeconds = 0.003;
constexpr double kFadeOutSeconds = 0.012;
constexpr double kLoudnessWindowSeconds = 0.4;
// Peaks may be held down by this much to reach the loudness; more would flatten claps and pops.
constexpr double kMaxLimitingDb = 6.0;
// Half the length of the limiter's gain dip around a peak: short enough to pass unheard on a clap,
// long enough not to distort.
constexpr double kLimiterSeconds = 0.002;

double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

// Raised-cosine fades: smoother than linear at both ends of the ramp.
void FadeEnds(Samples& samples) {
    const std::size_t fadeIn = std::min(SampleCount(kFadeInSeconds), samples.size());
    const std::size_t fadeOut = std::min(SampleCount(kFadeOutSeconds), samples.size());
    for (std::size_t i = 0; i < fadeIn; ++i) {
        samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / fadeIn));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        const double x = static_cast<double>(i) / fadeOut;
        samples[samples.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * x));
    }
}

double Mean(const Samples& samples) {
    double sum = 0.0;
    for (float s : samples) sum += s;
    return samples.empty() ? 0.0 : sum / static_cast<double>(samples.size());
}

// Takes out any offset. A loop may simply lose its mean: a constant keeps the seam intact. A one-shot
// must also keep its silent ends, so its offset goes as one smooth bump spanning the clip, far below
// anything audible.
void Centre(Samples& samples, ClipKind kind) {
    if (kind == ClipKind::Loop) {
        const auto mean = static_cast<float>(Mean(samples));
        for (float& s : samples) s -= mean;
        return;
    }
    if (samples.size() < 2) return;
    const double n = static_cast<double>(samples.size() - 1);
    const double bumpSum = 0.5 * n;  // sum of the sine-squared bump below over the clip
    const double excess = Mean(samples) * static_cast<double>(samples.size()) / bumpSum;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double bump = std::sin(kPi * static_cast<double>(i) / n);
        samples[i] -= static_cast<float>(excess * bump * bump);
    }
}

// One-shots lose their low rumble and get their fades; then every clip is centred on zero.
void Prepare(Samples& samples, ClipKind kind) {
    if (kind != ClipKind::Loop) {
        OnePole dc;
        dc.SetCutoff(20.0);
        for (float& s : samples) s = dc.HighPass(s);
        FadeEnds(samples);
    }
    Centre(samples, kind);
}

// The ear hears little below 40 Hz and is more sensitive above 1.5 kHz; weighting the level the same
// way keeps a hiss from sounding louder than a hum brought to the same RMS.
Samples EarWeighted(const Samples& samples) {
    OnePole rumble;
    rumble.SetCutoff(40.0);
    OnePole presence;
    presence.SetCutoff(1500.0);
    Samples weighted(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float x = rumble.HighPass(samples[i]);
        weighted[i] = x + 0.58f * presence.HighPass(x);  // +4 dB above the corner
    }
    return weighted;
}

// RMS of the loudest stretch of the ear-weighted clip.
double LoudestWindowRms(const Samples& samples) {
    const Samples weighted = EarWeighted(samples);
    const std::size_t window = std::min(SampleCount(kLoudnessWindowSeconds), weighted.size());
    const std::size_t hop = std::max<std::size_t>(window / 8, 1);
    double loudest = 0.0;
    for (std::size_t start = 0; start + window <= weighted.size(); start += hop) {
        double energy = 0.0;
        for (std::size_t i = start; i < start + window; ++i)
            energy += static_cast<double>(weighted[i]) * weighted[i];
        loudest = std::max(loudest, energy / static_cast<double>(window));
    }
    return std::sqrt(loudest);
}

// Holds every sample within `ceiling`. The gain each sample needs is spread by a minimum over a
// short span each side and then averaged over the same span, so the gain glides down and back up
// around a peak and still reaches what the peak needs. A loop wraps so its seam stays smooth.
void Limit(Samples& samples, float ceiling, bool wraps) {
    const std::size_t n = samples.size();
    const auto span = static_cast<std::ptrdiff_t>(SampleCount(kLimiterSeconds));
    auto at = [&](const std::vector<float>& v, std::ptrdiff_t i) {
        const auto size = static_cast<std::ptrdiff_t>(n);
        if (wraps) return v[static_cast<std::size_t>(((i % size) + size) % size)];
        return v[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, size - 1))];
    };
    std::vector<float> needed(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float magnitude = std::abs(samples[i]);
        needed[i] = magnitude > ceiling ? ceiling / magnitude : 1.0f;
    }
    std::vector<float> spread(n);
    for (std::size_t i = 0; i < n; ++i) {
        float lowest = 1.0f;
        for (std::ptrdiff_t k = -span; k <= span; ++k)
            lowest = std::min(lowest, at(needed, static_cast<std::ptrdiff_t>(i) + k));
        spread[i] = lowest;
    }
    for (std::size_t i = 0; i < n; ++i) {
        double sum = 0.0;
        for (std::ptrdiff_t k = -span; k <= span; ++k) sum += at(spread, static_cast<std::ptrdiff_t>(i) + k);
        samples[i] *= static_cast<float>(sum / static_cast<double>(2 * span + 1));
    }
}

}  // namespace

void AddClip(std::vector<Clip>& clips, std::string name, ClipKind kind, Samples samples, double peakDb,
             double playBoostDb) {
    Prepare(samples, kind);
    const float peak = Peak(samples);
    if (peak > 0.0f) {
        const double loudness = kind == ClipKind::Loop ? kBackgroundLoudnessDb : kEffectLoudnessDb;
        const double ceiling = DbToGain(peakDb - playBoostDb);
        const double gain = std::min(DbToGain(loudness - playBoostDb) / LoudestWindowRms(samples),
                                     DbToGain(kMaxLimitingDb) * ceiling / peak);
        Scale(samples, static_cast<float>(gain));
        if (peak * gain > ceiling) {
            Limit(samples, static_cast<float>(ceiling), kind == ClipKind::Loop);
            // Holding down peaks of one sign more than the other shifts the clip's centre.
            Centre(samples, kind);
        }
    }
    clips.push_back(Clip{std::move(name), kind, std::move(samples)});
}

}  // namespace sound_synth
