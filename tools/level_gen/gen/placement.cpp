/*
 * Scatters props and bones over a finished ground, drawing trial positions until one fits or the
 * tries run out, so a level may hold fewer than planned. PlaceProps works from the ground, the
 * finish and the level number; PlaceBones also reads level.props, so the props must be stored in
 * the level before it runs. A bone's height is GroundHeight plus a lift, taken at the already
 * rounded x so that it belongs to the x that is stored.
 */
#include "gen/placement.h"

#include <algorithm>
#include <cmath>

namespace level_gen {

namespace {

constexpr double kBoneSpacing = 1.5;
constexpr double kPropBoneGap = 3;
// Just under tan 8 degrees, so two-decimal rounding of a neighbouring point cannot tip it over.
constexpr double kPropSlopeMargin = 0.12;

double Progress(int level) {
    return (level - 1) / static_cast<double>(kLevelsPerTheme - 1);
}

// True when [from, to] comes closer than `gap` to a prop's edge: a prop 2 wide at x 50 with a gap
// of 3 blocks whatever reaches between 46 and 54.
bool NearProp(const std::vector<Prop>& props, double from, double to, double gap) {
    return std::any_of(props.begin(), props.end(), [&](const Prop& p) {
        return from < p.x + p.width / 2 + gap && to > p.x - p.width / 2 - gap;
    });
}

const PropSpec& PickProp(const ThemeStyle& theme, Random& random) {
    if (theme.props.size() == 2 && theme.props[0].kind == "BeachBall") {
        // Balls are the common sight on the sand; umbrellas are the treat.
        return random.Chance(0.6) ? theme.props[0] : theme.props[1];
    }
    return theme.props[random.Int(0, static_cast<int>(theme.props.size()) - 1)];
}

// Flat or falling: the car arrives with speed and leaves the ground easily.
bool JumpSpot(const std::vector<Point>& ground, double x) {
    // Checks one-unit steps from 4 before x to 2 past it; a rise of more than 0.03 in one of them
    // rules the spot out.
    for (double probe = x - 4; probe < x + 2; probe += 1) {
        if (GroundHeight(ground, probe + 1) - GroundHeight(ground, probe) > 0.03) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<Prop> PlaceProps(const ThemeStyle& theme, const Level& level, Random& random) {
    // Level 1 plans 1 prop and aims for 0 to 2; level 9 plans 8 and aims for 7 or 8.
    const int planned = static_cast<int>(std::round(1 + 7 * Progress(level.level)));
    const int count = std::clamp(planned + random.Int(-1, level.level == 1 ? 1 : 0), 0, 8);
    std::vector<Prop> props;
    if (count == 0) {
        return props;
    }
    const double zoneBegin = kPropStartClearance + 2;
    const double zoneEnd = level.finish - kPropFinishClearance - 2;
    const double slot = (zoneEnd - zoneBegin) / count;
    for (int i = 0; i < count; ++i) {
        const PropSpec& spec = PickProp(theme, random);
        const double half = spec.width / 2;
        for (int attempt = 0; attempt < 40; ++attempt) {
            // Each prop has its own slot, but neighbours can still meet at a shared border, hence
            // the spacing test on top.
            const double x = Round2(random.Uniform(zoneBegin + i * slot, zoneBegin + (i + 1) * slot));
            const bool clear = std::all_of(props.begin(), props.end(),
                                           [&](const Prop& p) { return std::abs(p.x - x) >= kPropSpacing; });
            if (clear && SteepestSlope(level.ground, x - half - 0.5, x + half + 0.5) < kPropSlopeMargin) {
                props.push_back({spec.kind, spec.name, x, spec.width});
                break;
            }
        }
    }
    return props;
}

std::vector<Bone> PlaceBones(const Level& level, Random& random) {
    const double t = Progress(level.level);
    const int target = static_cast<int>(std::round(20 + 40 * t));
    const int bigCount = 1 + (level.level >= 4 ? 1 : 0) + (level.level >= 7 ? 1 : 0);
    const double first = kBoneStartClearance + 3;
    const double last = level.finish - 2;
    std::vector<Bone> bones;

    // The big bones first, each in its own stretch of the level; from level 2 on some of them
    // float where the car must jump.
    std::vector<double> bigBones;
    int jumpBones = 0;
    // Keeps big bones 10 clear of both `first` and `last`: with a finish of 580 and three of them,
    // they fall between 23 and 568 in stretches of about 182.
    const double stretch = (last - 20 - first) / bigCount;
    for (int i = 0; i < bigCount; ++i) {
        // From level 5 on, the last big bone has to be a jump one if none before it was.
        const bool wantJump = level.level >= 2 && (random.Chance(0.5) ||
                                                   (level.level >= 5 && jumpBones == 0 && i == bigCount - 1));
        for (int attempt = 0; attempt < 60; ++attempt) {
            const double x = Round2(random.Uniform(first + 10 + i * stretch, first + 10 + (i + 1) * stretch));
            if (NearProp(level.props, x - 4, x + 4, kPropBoneGap) ||
                (wantJump && !JumpSpot(level.ground, x))) {
                continue;
            }
            const double lift = wantJump ? random.Uniform(2.6, 3.0) : random.Uniform(1.0, 1.4);
            bones.push_back({x, Round2(GroundHeight(level.ground, x) + lift), "Coin10"});
            bigBones.push_back(x);
            jumpBones += wantJump ? 1 : 0;
            break;
        }
    }

    // Rows of three to five, spread evenly with some jitter; a row that would touch a prop or a
    // big bone slides along until it fits, or is left out.
    const int rows = std::max(1, static_cast<int>(std::round((target - bones.size()) / 4.0)));
    const double spacing = (last - first) / rows;
    int remaining = target - static_cast<int>(bones.size());
    for (int row = 0; row < rows && remaining > 0; ++row) {
        const int rowsLeft = rows - row;
        const int size = std::clamp(remaining / rowsLeft + random.Int(-1, 1), 3, std::min(5, remaining));
        const double length = (size - 1) * kBoneSpacing;
        // The jitter is at most the room the row leaves in its share: a row of four is 4.5 long,
        // so with a spacing of 35 it starts up to 30.5 late.
        const double planned = first + row * spacing + random.Uniform(0, std::max(0.0, spacing - length));
        for (double shift : {0.0, 3.0, -3.0, 6.0, -6.0, 9.0, -9.0}) {
            const double begin = Round2(planned + shift);
            const double end = begin + length;
            const bool nearBig = std::any_of(bigBones.begin(), bigBones.end(),
                                             [&](double x) { return x > begin - 3 && x < end + 3; });
            if (begin < first || end > last || nearBig || NearProp(level.props, begin, end, kPropBoneGap)) {
                continue;
            }
            const bool doubles = random.Chance(0.12);
            // One lift serves the whole row, so it runs parallel to the ground.
            const double lift = random.Uniform(1.0, 1.4);
            for (int k = 0; k < size; ++k) {
                const double x = Round2(begin + k * kBoneSpacing);
                const bool middleDouble = !doubles && size == 5 && k == 2 && random.Chance(0.5);
                const char* tag = doubles || middleDouble ? "Coin2" : "Coin1";
                bones.push_back({x, Round2(GroundHeight(level.ground, x) + lift), tag});
            }
            // Only a placed row is counted, so the bones of a row left out are shared among the
            // rows after it.
            remaining -= size;
            break;
        }
    }
    // Big bones were added first and rows may have slid, so the list is put in order of x here.
    std::sort(bones.begin(), bones.end(), [](const Bone& a, const Bone& b) { return a.x < b.x; });
    return bones;
}

}  // namespace level_gen
