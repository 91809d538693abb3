#pragma once

#include <string>
#include <vector>

namespace level_gen {

struct Point {
    double x = 0;
    double y = 0;
};

struct Bone {
    double x = 0;
    double y = 0;
    std::string tag;
};

struct Prop {
    std::string kind;
    std::string sprite;
    double x = 0;
    double width = 0;  // kept for spacing the bones around it; not written to the file
};

struct Level {
    std::string theme;
    int level = 0;
    Point start;
    std::vector<Point> ground;
    double finish = 0;
    std::vector<Bone> bones;
    std::vector<Prop> props;
};

inline constexpr int kLevelsPerTheme = 9;

// Values are written with two decimals; rounding them here first means that everything placed on
// the ground is measured against the very numbers the game will read.
double Round2(double value);

// The height of the ground's polyline at x (clamped to its ends).
double GroundHeight(const std::vector<Point>& ground, double x);

// The steepest rise or fall, as |dy/dx|, of the polyline's segments that overlap [from, to].
double SteepestSlope(const std::vector<Point>& ground, double from, double to);

}  // namespace level_gen
