#include "synth/clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sound_synth {

namespace {

constexpr double kFadeInSeconds = 0.003;
constexpr double kFadeOutSeconds = 0.012;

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

void RemoveDc(Samples& samples) {
    OnePole dc;
    dc.SetCutoff(20.0);
    for (float& s : samples) s = dc.HighPass(s);
}

}  // namespace

void AddClip(std::vector<Clip>& clips, std::string name, ClipKind kind, Samples samples, double peakDb) {
    if (kind != ClipKind::Loop) {
        RemoveDc(samples);
        FadeEnds(samples);
    }
    const float peak = Peak(samples);
    if (peak > 0.0f) {
        double energy = 0.0;
        for (float s : samples) energy += static_cast<double>(s) * s;
        const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
        const double gain =
            std::min(std::pow(10.0, peakDb / 20.0) / peak, std::pow(10.0, kMaxRmsDb / 20.0) / rms);
        Scale(samples, static_cast<float>(gain));
    }
    clips.push_back(Clip{std::move(name), kind, std::move(samples)});
}

}  // namespace sound_synth
