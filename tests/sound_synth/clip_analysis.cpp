/*
 * Turns a clip into numbers a test can assert on: level, loudness, step size, spectral share, key
 * and tempo. Loudness filters the samples and takes windowed mean squares; spectral share and key
 * both read the power spectrum that AveragePower builds through Fft; tempo uses only the rises of
 * short-time energy. No state outlives a call, so calls may come in any order. Times and
 * frequencies assume samples at kRate.
 */
#include "clip_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace sound_synth_test {

namespace {

constexpr double kPi = std::numbers::pi;

// Second-order section in direct form I, in double precision so the measurement adds no noise.
struct Section {
    // Coefficients are already divided by a0. The memory below starts at rest, so each signal
    // needs its own Section.
    double b0, b1, b2, a1, a2;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    double Process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The loudness meters' two filters, designed for our sample rate by the bilinear transform.
std::vector<double> EarWeighted(const Signal& s) {
    // The tangent pre-warps the corner, so it lands on this frequency although the bilinear
    // transform bends the frequency axis.
    const double shelfK = std::tan(kPi * 1681.974450955533 / kRate);
    const double shelfQ = 0.7071752369554196;
    // Gain at the top of the spectrum, about 1.585 for 4 dB; the coefficients below leave the gain
    // at 0 Hz at 1.
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double shelfA0 = 1.0 + shelfK / shelfQ + shelfK * shelfK;
    Section shelf{
        (vh + vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2.0 * (shelfK * shelfK - vh) / shelfA0,
        (vh - vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2.0 * (shelfK * shelfK - 1.0) / shelfA0,
        (1.0 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
    const double highK = std::tan(kPi * 38.13547087602444 / kRate);
    const double highQ = 0.5003270373238773;
    const double highA0 = 1.0 + highK / highQ + highK * highK;
    // The numerator sums to zero, which removes a constant offset.
    Section high{1.0, -2.0, 1.0, 2.0 * (highK * highK - 1.0) / highA0,
                 (1.0 - highK / highQ + highK * highK) / highA0};
    std::vector<double> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) out[i] = high.Process(shelf.Process(s[i]));
    return out;
}

// The caller must keep from + count within x.
double MeanSquareDb(const std::vector<double>& x, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += x[i] * x[i];
    // -0.691 cancels the gain the two filters have near 1 kHz, so a full-scale sine there reads 10
    // * log10(0.5), about -3. The 1e-12 keeps silence or a zero count finite, at about -120.7.
    return -0.691 + 10.0 * std::log10(sum / static_cast<double>(std::max<std::size_t>(count, 1)) + 1e-12);
}

// Works in place and unscaled. The size must be a power of two, since both the bit reversal and
// the doubling passes rely on it.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // j counts in bit-reversed order: for n = 8 it runs 4, 2, 6, 1, 5, 3, 7. Swapping only when i
    // < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * kPi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Power spectrum averaged over half-overlapping Hann frames of `size` (a power of two); bin k is
// k * kRate / size Hz.
std::vector<double> AveragePower(const Signal& s, std::size_t size) {
    std::vector<double> power(size / 2 + 1, 0.0);
    std::vector<std::complex<double>> frame(size);
    // The start == 0 case lets in a clip shorter than one frame, padded with zeros. Longer clips
    // use whole frames only, so a tail shorter than half a frame can go unread.
    for (std::size_t start = 0; start == 0 || start + size <= s.size(); start += size / 2) {
        for (std::size_t i = 0; i < size; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i) / size);
            frame[i] = start + i < s.size() ? hann * s[start + i] : 0.0;
        }
        Fft(frame);
        for (std::size_t k = 0; k < power.size(); ++k) power[k] += std::norm(frame[k]);
    }
    // These are sums over the frames, not divided by their number; PowerShareAbove takes a ratio
    // and EstimateKey a correlation, so a common factor cancels.
    return power;
}

double Correlation(const std::array<double, 12>& a, const std::array<double, 12>& b) {
    double meanA = 0.0, meanB = 0.0;
    for (int i = 0; i < 12; ++i) {
        meanA += a[i] / 12.0;
        meanB += b[i] / 12.0;
    }
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (int i = 0; i < 12; ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    // Pearson correlation, from -1 to 1; the tiny term makes a flat input score 0 instead of
    // dividing by zero.
    return ab / std::sqrt(aa * bb + 1e-30);
}

}  // namespace

double Mean(const Signal& s) {
    double sum = 0.0;
    for (float x : s) sum += x;
    return s.empty() ? 0.0 : sum / static_cast<double>(s.size());
}

double RmsDb(const Signal& s) {
    double sum = 0.0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return 10.0 * std::log10(sum / static_cast<double>(std::max<std::size_t>(s.size(), 1)) + 1e-12);
}

std::vector<double> WindowLoudnessDb(const Signal& s, double windowSeconds, double hopSeconds) {
    // Filtering the whole clip once, before cutting it up, spares each later window a filter
    // start-up transient of its own.
    const std::vector<double> weighted = EarWeighted(s);
    const auto window = static_cast<std::size_t>(windowSeconds * kRate);
    const auto hop = std::max<std::size_t>(static_cast<std::size_t>(hopSeconds * kRate), 1);
    std::vector<double> levels;
    // Only full windows count, so a clip shorter than one gives an empty result. One second with
    // 0.4 s windows every 0.05 s gives 13.
    for (std::size_t start = 0; start + window <= weighted.size(); start += hop) {
        levels.push_back(MeanSquareDb(weighted, start, window));
    }
    return levels;
}

double LoudnessDb(const Signal& s) {
    // This guard also keeps max_element below from being handed an empty list.
    if (s.size() < static_cast<std::size_t>(0.4 * kRate)) return MeanSquareDb(EarWeighted(s), 0, s.size());
    const std::vector<double> levels = WindowLoudnessDb(s, 0.4, 0.05);
    return *std::max_element(levels.begin(), levels.end());
}

double DifferencePercentile(const Signal& s, int order, double fraction) {
    std::vector<double> d;
    for (std::size_t i = static_cast<std::size_t>(order); i < s.size(); ++i) {
        // An order other than 1 takes the second difference, which reads two samples back, so
        // order must be 1 or 2.
        d.push_back(order == 1 ? std::abs(s[i] - s[i - 1]) : std::abs(s[i] - 2.0 * s[i - 1] + s[i - 2]));
    }
    if (d.empty()) return 0.0;
    const auto at =
        static_cast<std::size_t>(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(d.size() - 1));
    std::nth_element(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(at), d.end());
    return d[at];
}

double PowerShareAbove(const Signal& s, double hz) {
    constexpr std::size_t kSize = 4096;
    const std::vector<double> power = AveragePower(s, kSize);
    double total = 0.0, above = 0.0;
    for (std::size_t k = 1; k < power.size(); ++k) {
        total += power[k];
        if (static_cast<double>(k) * kRate / kSize > hz) above += power[k];
    }
    return total > 0.0 ? above / total : 0.0;
}

Key EstimateKey(const Signal& s) {
    // Fine bins so neighbouring bass notes (a few hertz apart) fall into their own pitch classes.
    constexpr std::size_t kSize = 16384;
    const std::vector<double> power = AveragePower(s, kSize);
    std::array<double, 12> chroma{};
    for (std::size_t k = 1; k < power.size(); ++k) {
        const double hz = static_cast<double>(k) * kRate / kSize;
        if (hz < 80.0 || hz > 5000.0) continue;
        // Semitone number with 440 Hz as 69, so modulo 12 puts C at 0: 261.63 Hz gives 60, class
        // 0. The 80 Hz floor keeps note positive, as the index needs.
        const long note = std::lround(69.0 + 12.0 * std::log2(hz / 440.0));
        chroma[static_cast<std::size_t>(note % 12)] += std::sqrt(power[k]);
    }
    // Listeners' ratings of how well each pitch class fits a major and a minor key (Krumhansl and
    // Kessler's probe-tone profiles), tonic first.
    constexpr std::array<double, 12> kMajor = {6.35, 2.23, 3.48, 2.33, 4.38, 4.09,
                                               2.52, 5.19, 2.39, 3.66, 2.29, 2.88};
    constexpr std::array<double, 12> kMinor = {6.33, 2.68, 3.52, 5.38, 2.60, 3.53,
                                               2.54, 4.75, 3.98, 2.69, 3.34, 3.17};
    Key best;
    // Lower than any correlation, so the first candidate is taken. Ties keep the earlier one,
    // which makes silence come out as C major.
    double bestScore = -2.0;
    for (int tonic = 0; tonic < 12; ++tonic) {
        for (bool major : {true, false}) {
            std::array<double, 12> profile{};
            for (int pc = 0; pc < 12; ++pc) profile[(pc + tonic) % 12] = (major ? kMajor : kMinor)[pc];
            const double score = Correlation(chroma, profile);
            if (score > bestScore) {
                bestScore = score;
                best = Key{tonic, major};
            }
        }
    }
    return best;
}

double EstimateBpm(const Signal& s, double minBpm, double maxBpm) {
    // Onset strength every 10 ms: how much the log energy rises.
    constexpr std::size_t kHop = 441;
    constexpr double kFramesPerSecond = kRate / kHop;
    std::vector<double> energy;
    for (std::size_t start = 0; start + kHop <= s.size(); start += kHop) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + kHop; ++i) sum += static_cast<double>(s[i]) * s[i];
        energy.push_back(std::log10(1e-6 + sum));
    }
    std::vector<double> onset(energy.size(), 0.0);
    for (std::size_t i = 1; i < energy.size(); ++i) onset[i] = std::max(0.0, energy[i] - energy[i - 1]);
    const double mean = [&] {
        double sum = 0.0;
        for (double o : onset) sum += o;
        return sum / static_cast<double>(std::max<std::size_t>(onset.size(), 1));
    }();
    // Without this, the positive average of the onsets would add to the score at every lag and
    // blur the beat.
    for (double& o : onset) o -= mean;
    // Tempo limits become lag limits: 200 BPM is 30 frames and 60 BPM is 100. The minimum of 2
    // keeps lag - 1 above zero, where onset would be multiplied by itself unshifted.
    const auto minLag =
        std::max<std::size_t>(static_cast<std::size_t>(std::floor(60.0 / maxBpm * kFramesPerSecond)), 2);
    const auto maxLag = static_cast<std::size_t>(std::ceil(60.0 / minBpm * kFramesPerSecond));
    std::vector<double> score(maxLag + 2, 0.0);
    // One lag either side of the range too, so a peak at its edge is judged against real neighbours.
    for (std::size_t lag = minLag - 1; lag <= maxLag + 1 && lag < onset.size(); ++lag) {
        for (std::size_t i = lag; i < onset.size(); ++i) score[lag] += onset[i] * onset[i - lag];
        // Dividing by the number of products keeps long lags, which overlap less, comparable with
        // short ones.
        score[lag] /= static_cast<double>(onset.size() - lag);
    }
    // The quickest strong pulse is the beat one taps along to; slower pulses (a strong beat every
    // bar) are its multiples and often score a little higher.
    const double strongest = *std::max_element(score.begin() + static_cast<std::ptrdiff_t>(minLag),
                                               score.begin() + static_cast<std::ptrdiff_t>(maxLag + 1));
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        const bool peak = score[lag] >= score[lag - 1] && score[lag] >= score[lag + 1];
        if (peak && score[lag] >= 0.7 * strongest) {
            // Refine between frames with a parabola through the peak and its neighbours.
            const double left = score[lag - 1], mid = score[lag], right = score[lag + 1];
            const double denominator = left - 2.0 * mid + right;
            // With neighbours 0.6 and 0.8 around 1.0 the offset is about 0.17, so lag 50 becomes
            // 50.17 and 120 BPM becomes 119.6. Three equal scores have no curvature and keep the
            // whole lag.
            const double offset = denominator != 0.0 ? 0.5 * (left - right) / denominator : 0.0;
            return 60.0 * kFramesPerSecond / (static_cast<double>(lag) + offset);
        }
    }
    return 0.0;
}

}  // namespace sound_synth_test
