// Writes every level file and theme file into the folder named on the command line, and prints a
// line per level with its length, hills, bones and props for review.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <numbers>

#include "gen/catalogue.h"
#include "gen/terrain.h"

namespace {

void PrintSummary(const level_gen::Level& level) {
    // Both ends start at 0, so the printed range takes in level 0 even when the ground does not:
    // heights from 1 to 3 show as 0 to 3.
    double lowest = 0;
    double highest = 0;
    for (const level_gen::Point& p : level.ground) {
        if (p.x >= -level_gen::kGroundBeforeStart && p.x <= level.finish + level_gen::kGroundAfterFinish) {
            lowest = std::min(lowest, p.y);
            highest = std::max(highest, p.y);
        }
    }
    const double slope = level_gen::SteepestSlope(level.ground, -level_gen::kGroundBeforeStart,
                                                  level.finish + level_gen::kGroundAfterFinish);
    int coins = 0;
    int big = 0;
    int doubles = 0;
    for (const level_gen::Bone& bone : level.bones) {
        // Any tag other than Coin10 and Coin2 counts as one coin, so one bone of each sort is
        // worth 10 + 2 + 1 = 13.
        big += bone.tag == "Coin10" ? 1 : 0;
        doubles += bone.tag == "Coin2" ? 1 : 0;
        coins += bone.tag == "Coin10" ? 10 : bone.tag == "Coin2" ? 2 : 1;
    }
    // The slope is rise over run, so the arctangent gives the angle: 0.445 prints as 24.0 degrees.
    std::printf(
        "%-8s %d  finish %4.0f  height %5.2f..%5.2f  slope %4.1f deg  bones %2zu (Coin2 %2d, Coin10 %d, "
        "worth %3d)  props %zu\n",
        level.theme.c_str(), level.level, level.finish, lowest, highest,
        std::atan(slope) * 180 / std::numbers::pi, level.bones.size(), doubles, big, coins,
        level.props.size());
}

}  // namespace

// Exits with 2 on a wrong argument count, 1 when writing fails and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: level_gen <levels folder>\n";
        return 2;
    }
    // These levels are only printed. WriteAllFiles receives the folder and the error stream, not
    // the levels, so the summary matches the files only while GenerateLevel repeats itself for the
    // same theme and number.
    for (const level_gen::ThemeStyle& theme : level_gen::AllThemes()) {
        for (int number = 1; number <= level_gen::kLevelsPerTheme; ++number) {
            PrintSummary(level_gen::GenerateLevel(theme, number));
        }
    }
    return level_gen::WriteAllFiles(argv[1], std::cerr) ? 0 : 1;
}
