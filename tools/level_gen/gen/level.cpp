/*
 * Works out rounding, heights and slopes for a ground polyline whose points run in rising x.
 */
#include "gen/level.h"

#include <algorithm>
#include <cmath>

namespace level_gen {

double Round2(double value) {
    const double rounded = std::round(value * 100.0) / 100.0;
    // Turns -0.0, which equals 0.0, into plain zero.
    return rounded == 0.0 ? 0.0 : rounded;
}

double GroundHeight(const std::vector<Point>& ground, double x) {
    if (x <= ground.front().x) {
        return ground.front().y;
    }
    if (x >= ground.back().x) {
        return ground.back().y;
    }
    // The returns above leave x strictly inside the polyline, so the first point beyond x exists
    // and has one before it, with a.x <= x < b.x and no division by zero.
    const auto after = std::upper_bound(ground.begin(), ground.end(), x,
                                        [](double value, const Point& p) { return value < p.x; });
    const Point& b = *after;
    const Point& a = *(after - 1);
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

double SteepestSlope(const std::vector<Point>& ground, double from, double to) {
    double steepest = 0;
    for (std::size_t i = 1; i < ground.size(); ++i) {
        const Point& a = ground[i - 1];
        const Point& b = ground[i];
        if (b.x > from && a.x < to) {
            steepest = std::max(steepest, std::abs((b.y - a.y) / (b.x - a.x)));
        }
    }
    return steepest;
}

}  // namespace level_gen
