#include "gen/terrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace level_gen {

namespace {

constexpr double kFineStep = 0.25;
constexpr double kRestEase = 5;
constexpr double kHillRampEnd = 45;

struct Wave {
    double amplitude;
    double wavelength;
    double phase;
};

struct Span {
    double begin;
    double end;
};

struct Bump {
    double centre;
    double width;
    double height;
};

struct WaveShape {
    double weight;
    double shortest;
    double longest;
};

double SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

std::vector<WaveShape> WaveShapes(Relief relief) {
    switch (relief) {
        case Relief::Dunes:
            return {{1.0, 44, 55}, {0.35, 30, 42}};
        case Relief::Rolling:
            return {{1.0, 34, 46}, {0.45, 40, 55}, {0.25, 26, 32}};
        case Relief::Mixed:
            return {{1.0, 25, 55}, {0.6, 25, 55}, {0.35, 25, 55}};
        case Relief::Street:
            return {{1.0, 38, 55}, {0.35, 25, 34}};
        case Relief::Steps:
            return {{1.0, 35, 52}, {0.5, 25, 36}};
    }
    return {};
}

// Waves whose amplitudes add up to `height`, so that no crest can rise above it.
std::vector<Wave> PickWaves(Relief relief, double height, Random& random) {
    const std::vector<WaveShape> shapes = WaveShapes(relief);
    double totalWeight = 0;
    for (const WaveShape& shape : shapes) {
        totalWeight += shape.weight;
    }
    std::vector<Wave> waves;
    for (const WaveShape& shape : shapes) {
        const double wavelength = random.Uniform(shape.shortest, shape.longest);
        const double phase = random.Uniform(0, 2 * std::numbers::pi);
        waves.push_back({height * shape.weight / totalWeight, wavelength, phase});
    }
    return waves;
}

bool Overlaps(const std::vector<Span>& spans, double begin, double end, double gap) {
    return std::any_of(spans.begin(), spans.end(),
                       [&](const Span& s) { return begin < s.end + gap && end > s.begin - gap; });
}

// Level stretches where the hills pause: places to breathe, and to jump for a high bone. The last
// one holds the ground level from just before the finish to the end wall.
std::vector<Span> PickRests(int level, double finish, Random& random) {
    std::vector<Span> rests;
    const int count = 1 + level / 3;
    for (int i = 0; i < count; ++i) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const double length = random.Uniform(8, 14);
            const double begin = random.Uniform(50, finish - 30 - length);
            if (!Overlaps(rests, begin, begin + length, 20)) {
                rests.push_back({begin, begin + length});
                break;
            }
        }
    }
    rests.push_back({finish - 6, finish + kGroundAfterFinish + 10});
    return rests;
}

double RestWeight(const std::vector<Span>& rests, double x) {
    double weight = 0;
    for (const Span& rest : rests) {
        weight = std::max(weight, SmoothStep(rest.begin - kRestEase, rest.begin, x) *
                                      (1 - SmoothStep(rest.end, rest.end + kRestEase, x)));
    }
    return weight;
}

std::vector<Bump> PickBumps(Relief relief, int level, double finish, const std::vector<Span>& rests,
                            Random& random) {
    int count = 0;
    double height = 0;
    double narrowest = 0;
    double widest = 0;
    if (relief == Relief::Street) {
        count = 3 + level;
        height = std::min(0.3, 0.1 + 0.025 * level);
        narrowest = 3;
        widest = 5;
    } else if (relief == Relief::Mixed && level >= 3) {
        count = level / 2;
        height = 0.3;
        narrowest = 6;
        widest = 9;
    }
    std::vector<Bump> bumps;
    std::vector<Span> taken = rests;
    for (int i = 0; i < count; ++i) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const double width = random.Uniform(narrowest, widest);
            const double centre = random.Uniform(kHillRampEnd, finish - 20);
            if (!Overlaps(taken, centre - width / 2, centre + width / 2, 8)) {
                bumps.push_back({centre, width, random.Uniform(0.6, 1.0) * height});
                taken.push_back({centre - width / 2, centre + width / 2});
                break;
            }
        }
    }
    return bumps;
}

double BumpHeight(const std::vector<Bump>& bumps, double x) {
    double height = 0;
    for (const Bump& bump : bumps) {
        const double offset = std::abs(x - bump.centre) / (bump.width / 2);
        if (offset < 1) {
            height += bump.height * 0.5 * (1 + std::cos(std::numbers::pi * offset));
        }
    }
    return height;
}

// Indoor floors: the waves cut into shelves (towards zero, so they never rise higher than the
// waves did), then softened twice with a running mean into ramps.
void MakeSteps(std::vector<double>& heights, double stepHeight) {
    for (double& h : heights) {
        h = std::trunc(h / stepHeight) * stepHeight;
    }
    const int halfWidth = static_cast<int>(3 / kFineStep);
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<double> smoothed(heights.size());
        const int last = static_cast<int>(heights.size()) - 1;
        for (int i = 0; i <= last; ++i) {
            double sum = 0;
            for (int k = -halfWidth; k <= halfWidth; ++k) {
                sum += heights[std::clamp(i + k, 0, last)];
            }
            smoothed[i] = sum / (2 * halfWidth + 1);
        }
        heights = std::move(smoothed);
    }
}

// One draw of the waves over the course, a point per unit, before it is fitted to the planned
// height.
std::vector<Point> DrawCourse(const ThemeStyle& theme, double height, double finish,
                              const std::vector<Span>& rests, const std::vector<Bump>& bumps,
                              Random& random) {
    double bumpHeight = 0;
    for (const Bump& bump : bumps) {
        bumpHeight = std::max(bumpHeight, bump.height);
    }
    const std::vector<Wave> waves = PickWaves(theme.relief, height - bumpHeight, random);

    // The waves run on a clock that stops during rests, so a rest holds whatever height the
    // ground had reached and the hills carry on from there afterwards.
    const double first = -kGroundBeforeStart;
    const double last = finish + kGroundAfterFinish;
    const int samples = static_cast<int>(std::round((last - first) / kFineStep)) + 1;
    std::vector<double> heights(samples);
    double clock = first;
    for (int i = 0; i < samples; ++i) {
        const double x = first + i * kFineStep;
        double h = 0;
        for (const Wave& wave : waves) {
            h += wave.amplitude * std::sin(2 * std::numbers::pi * clock / wave.wavelength + wave.phase);
        }
        heights[i] = h;
        clock += kFineStep * (1 - RestWeight(rests, x + kFineStep / 2));
    }
    if (theme.relief == Relief::Steps) {
        MakeSteps(heights, std::max(0.2, 0.45 * height));
    }
    const int stride = static_cast<int>(std::round(1 / kFineStep));
    std::vector<Point> course;
    for (int i = 0; i < samples; i += stride) {
        const double x = first + i * kFineStep;
        course.push_back({x, SmoothStep(kStartFlat, kHillRampEnd, x) * (heights[i] + BumpHeight(bumps, x))});
    }
    return course;
}

// Random phases can cancel each other out: the course is stretched to the planned height, unless
// that would make it too steep, in which case it is flattened just enough.
double FitScale(const std::vector<Point>& course, double height) {
    double steepest = 0;
    double peak = 0;
    for (std::size_t i = 1; i < course.size(); ++i) {
        steepest = std::max(steepest, std::abs(course[i].y - course[i - 1].y));
        peak = std::max(peak, std::abs(course[i].y));
    }
    return peak > 0 ? std::min(height / peak, kMaxGroundSlope / steepest) : 0.0;
}

double Peak(const std::vector<Point>& course) {
    double peak = 0;
    for (const Point& p : course) {
        peak = std::max(peak, std::abs(p.y));
    }
    return peak;
}

}  // namespace

double HillHeight(const ThemeStyle& theme, int level) {
    const double t = (level - 1) / static_cast<double>(kLevelsPerTheme - 1);
    return theme.heightShare * (0.45 + 3.05 * std::pow(t, 1.15));
}

std::vector<Point> BuildGround(const ThemeStyle& theme, int level, double finish, Random& random) {
    const double height = HillHeight(theme, level);
    const std::vector<Span> rests = PickRests(level, finish, random);
    const std::vector<Bump> bumps = PickBumps(theme.relief, level, finish, rests, random);

    // Tall levels often end up flattened by the slope limit; of a few draws, keep the first that
    // reaches nearly the planned height, or else the tallest, so hilliness keeps growing.
    std::vector<Point> course;
    double scale = 0;
    for (int draw = 0; draw < 8; ++draw) {
        std::vector<Point> candidate = DrawCourse(theme, height, finish, rests, bumps, random);
        const double candidateScale = FitScale(candidate, height);
        if (course.empty() || Peak(candidate) * candidateScale > Peak(course) * scale) {
            course = std::move(candidate);
            scale = candidateScale;
        }
        if (Peak(course) * scale >= 0.97 * height) {
            break;
        }
    }

    std::vector<Point> ground;
    const double leftWall = Round2(course.front().y * scale + kWallHeight);
    ground.push_back({course.front().x - 2, leftWall});
    ground.push_back({course.front().x - 1, leftWall});
    for (const Point& p : course) {
        ground.push_back({Round2(p.x), Round2(p.y * scale)});
    }
    const double rightWall = Round2(course.back().y * scale + kWallHeight);
    ground.push_back({course.back().x + 1, rightWall});
    ground.push_back({course.back().x + 2, rightWall});
    return ground;
}

}  // namespace level_gen
