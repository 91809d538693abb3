/*
 * Checks parsed level and theme files against the game's layout rules and returns one line of text
 * per broken rule, so an empty list means that none was found. CheckLevel tests the shape first
 * and stops there on any problem, because the ground, bone and prop checks read fields without
 * looking whether they exist. Those checks treat the ground as a line through [x, y] points and
 * get heights and slopes from HeightAt and SteepestBetween. CheckTheme also needs the sprite
 * folder, since it compares the theme with the SVG files on disk.
 */
#include "level_checks.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <regex>
#include <set>

#include "temp_dir.h"

namespace level_files_test {

namespace {

// The messages below spell out 27, 8 and 3.1 as text, so a changed limit needs its message changed
// too.
constexpr double kMaxSlopeDegrees = 27;
constexpr double kMaxPropSlopeDegrees = 8;
constexpr double kHighestBone = 3.1;

// Turns an angle into rise per unit of x, the form SteepestBetween returns: 27 degrees is about
// 0.51 and 8 degrees about 0.14.
double Tan(double degrees) {
    return std::tan(degrees * std::numbers::pi / 180);
}

// The size is tested before the elements because indexing a const array past its end is undefined
// in nlohmann::json.
bool IsPair(const nlohmann::json& value) {
    return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

// Extra fields are ignored. "number" also accepts integers, but 3.0 fails "integer". A type word
// other than "number" or "string" is treated as "integer", so a misspelt one gives no warning.
bool HasFields(const nlohmann::json& object, const std::vector<std::pair<const char*, const char*>>& fields) {
    if (!object.is_object()) {
        return false;
    }
    return std::all_of(fields.begin(), fields.end(), [&](const auto& field) {
        const auto it = object.find(field.first);
        if (it == object.end()) {
            return false;
        }
        const std::string type = field.second;
        return type == "number"   ? it->is_number()
               : type == "string" ? it->is_string()
                                  : it->is_number_integer();
    });
}

// Carries on after a failure so that one run lists all the badly shaped parts. A value that is not
// an object gets all five messages without an exception, as `contains` and `find` simply find
// nothing in it.
void CheckLevelShape(const nlohmann::json& level, std::vector<std::string>& problems) {
    if (!HasFields(level, {{"theme", "string"}, {"level", "integer"}, {"finish", "number"}})) {
        problems.push_back("theme, level or finish missing or of the wrong type");
    }
    if (!level.contains("start") || !IsPair(level["start"])) {
        problems.push_back("start is not an [x, y] pair");
    }
    const auto ground = level.find("ground");
    if (ground == level.end() || !ground->is_array() || ground->size() < 2 ||
        !std::all_of(ground->begin(), ground->end(), IsPair)) {
        problems.push_back("ground is not a list of at least two [x, y] pairs");
    }
    // An empty list passes, since all_of is true for no elements. CheckBones then rejects an empty
    // bone list for having no Coin10, while a level without props is allowed.
    const auto bones = level.find("bones");
    if (bones == level.end() || !bones->is_array() ||
        !std::all_of(bones->begin(), bones->end(), [](const nlohmann::json& bone) {
            return HasFields(bone, {{"x", "number"}, {"y", "number"}, {"tag", "string"}});
        })) {
        problems.push_back("bones is not a list of {x, y, tag}");
    }
    const auto props = level.find("props");
    if (props == level.end() || !props->is_array() ||
        !std::all_of(props->begin(), props->end(), [](const nlohmann::json& prop) {
            return HasFields(prop, {{"kind", "string"}, {"sprite", "string"}, {"x", "number"}});
        })) {
        problems.push_back("props is not a list of {kind, sprite, x}");
    }
}

// Takes the largest |dy/dx| among the segments that overlap the open range from `from` to `to`. A
// segment that merely touches an end is left out, while one that overlaps in part counts with its
// full slope. For points (0, 0), (10, 2), (20, 2) and the range 5 to 15 the result is 0.2.
double SteepestBetween(const nlohmann::json& ground, double from, double to) {
    double steepest = 0;
    for (std::size_t i = 1; i < ground.size(); ++i) {
        const double ax = ground[i - 1][0];
        const double bx = ground[i][0];
        if (bx > from && ax < to) {
            const double dy = ground[i][1].get<double>() - ground[i - 1][1].get<double>();
            steepest = std::max(steepest, std::abs(dy / (bx - ax)));
        }
    }
    return steepest;
}

// Needs a level that passed CheckLevelShape. Problems are collected and not returned early, so the
// later checks also run on ground whose x does not increase.
void CheckGround(const nlohmann::json& level, std::vector<std::string>& problems) {
    const nlohmann::json& ground = level["ground"];
    const double startX = level["start"][0];
    const double finish = level["finish"];
    for (std::size_t i = 1; i < ground.size(); ++i) {
        if (ground[i][0].get<double>() <= ground[i - 1][0].get<double>()) {
            problems.push_back("ground x does not increase at point " + std::to_string(i));
        }
    }
    const double firstX = ground.front()[0];
    const double lastX = ground.back()[0];
    // With start at 0 and finish at 200, the ground must reach from -20 or less to 230 or more.
    if (firstX > startX - 20 || lastX < finish + 30) {
        problems.push_back("ground does not cover start - 20 to finish + 30");
    }
    // Each end point must be at least 5 higher than the ground at the edge of the covered stretch.
    // Ground that begins exactly at start - 20 fails, because HeightAt then returns the end
    // point's own height; the wall has to lie beyond the edge.
    if (ground.front()[1].get<double>() < HeightAt(ground, startX - 20) + 5 ||
        ground.back()[1].get<double>() < HeightAt(ground, finish + 30) + 5) {
        problems.push_back("ground lacks a raised wall at an end");
    }
    // The walls themselves lie outside the drivable stretch that the slope limit is for.
    if (SteepestBetween(ground, startX - 20, finish + 30) > Tan(kMaxSlopeDegrees)) {
        problems.push_back("ground is steeper than 27 degrees");
    }
    // Flat means a slope of at most 1 in 100, and the stretch includes the 20 units behind the
    // start.
    if (SteepestBetween(ground, startX - 20, startX + 15) > 0.01) {
        problems.push_back("ground is not flat over the first 15 units");
    }
    const double lift = level["start"][1].get<double>() - HeightAt(ground, startX);
    if (lift < 1 || lift > 2) {
        problems.push_back("start is not a little above the ground");
    }
}

void CheckBones(const nlohmann::json& level, std::vector<std::string>& problems) {
    static const std::set<std::string> tags = {"Coin1", "Coin2", "Coin10"};
    const double startX = level["start"][0];
    const double finish = level["finish"];
    int big = 0;
    for (const nlohmann::json& bone : level["bones"]) {
        const double x = bone["x"];
        // A bone's height is judged against the ground directly below it, so the same y can be
        // fine in a valley and too low on a hill.
        const double lift = bone["y"].get<double>() - HeightAt(level["ground"], x);
        const std::string where = " (bone at x = " + std::to_string(x) + ")";
        if (!tags.contains(bone["tag"].get<std::string>())) {
            problems.push_back("bone tag is not Coin1, Coin2 or Coin10" + where);
        }
        big += bone["tag"] == "Coin10" ? 1 : 0;
        if (x < startX + 10 || x > finish) {
            problems.push_back("bone outside start + 10 to finish" + where);
        }
        if (lift <= 0 || lift > kHighestBone) {
            problems.push_back("bone not between the ground and 3.1 above it" + where);
        }
    }
    // Also catches an empty bone list, where the count is 0.
    if (big < 1 || big > 3) {
        problems.push_back("there should be one to three Coin10 bones, not " + std::to_string(big));
    }
}

void CheckProps(const nlohmann::json& level, const nlohmann::json& theme,
                std::vector<std::string>& problems) {
    const double startX = level["start"][0];
    const double finish = level["finish"];
    const bool beach = theme.value("name", "") == "Beach";
    std::vector<double> placed;
    for (const nlohmann::json& prop : level["props"]) {
        const std::string sprite = prop["sprite"];
        const std::string kind = prop["kind"];
        const double x = prop["x"];
        const std::string where = " (" + sprite + " at x = " + std::to_string(x) + ")";
        // Without a theme entry there is no size to check, so the prop is skipped. It is not added
        // to `placed` either and does not count towards the spacing of later props.
        if (!theme.contains("props") || !theme["props"].contains(sprite)) {
            problems.push_back("prop sprite not in the theme's prop table" + where);
            continue;
        }
        const nlohmann::json& spec = theme["props"][sprite];
        const double half = spec.value("width", 0.0) / 2;
        // In the Beach theme the kind must repeat the sprite name and be one of the two beach
        // kinds; in other themes it has to be Obstacle.
        if (beach ? (kind != sprite || (kind != "BeachBall" && kind != "BeachUmbrella"))
                  : kind != "Obstacle") {
            problems.push_back("prop kind " + kind + " does not suit the theme" + where);
        }
        if (kind == "Obstacle" && spec.value("height", 0.0) > 0.6) {
            problems.push_back("obstacle taller than 0.6" + where);
        }
        // Measured from the prop's edges, not its centre: with start 0, finish 200 and a width of
        // 2, x may run from 13 to 184.
        if (x - half < startX + 12 || x + half > finish - 15) {
            problems.push_back("prop within 12 of the start or 15 of the finish" + where);
        }
        // Takes the steepest ground under the whole width. Exactly 8 degrees already fails here,
        // whereas the ground's own limit of 27 may be reached.
        if (SteepestBetween(level["ground"], x - half, x + half) >= Tan(kMaxPropSlopeDegrees)) {
            problems.push_back("prop on a slope of 8 degrees or more" + where);
        }
        // Compares centres with the props before this one in the list, in whatever order they
        // come, so a close pair is reported once. A distance of exactly 25 passes.
        if (std::any_of(placed.begin(), placed.end(),
                        [&](double other) { return std::abs(other - x) < 25; })) {
            problems.push_back("prop closer than 25 to another" + where);
        }
        placed.push_back(x);
    }
}

// Theme files name sprites without the extension, which is added here. The type is tested first
// because get<std::string>() throws on other types.
bool SpriteExists(const std::filesystem::path& spriteDir, const nlohmann::json& path) {
    return path.is_string() &&
           std::filesystem::is_regular_file(spriteDir / (path.get<std::string>() + ".svg"));
}

// The width and height of an SVG's view box, in units of 100 px; zero when there is none.
std::pair<double, double> ViewBoxSize(const std::filesystem::path& svg) {
    // The first two numbers are the origin, which may be negative and is not captured; the groups
    // are width and height. `viewBox="0 0 250 120"` gives 2.5 and 1.2. The numbers must be
    // separated by white space.
    static const std::regex viewBox(R"re(viewBox="\s*[-\d.]+\s+[-\d.]+\s+([\d.]+)\s+([\d.]+)\s*")re");
    std::smatch match;
    const std::string content = testing_support::FileText(svg);
    if (!std::regex_search(content, match, viewBox)) {
        return {0, 0};
    }
    return {std::stod(match[1]) / 100, std::stod(match[2]) / 100};
}

}  // namespace

// Interpolates along the ground line and holds the end heights beyond it, so `ground` must not be
// empty. Between (0, 0) and (10, 5), x = 4 gives 0 + 5 * 4 / 10 = 2.
double HeightAt(const nlohmann::json& ground, double x) {
    if (x <= ground.front()[0].get<double>()) {
        return ground.front()[1];
    }
    for (std::size_t i = 1; i < ground.size(); ++i) {
        const double ax = ground[i - 1][0];
        const double bx = ground[i][0];
        // The first segment reaching x is used, and x is past that segment's left point by then,
        // so bx - ax is above zero even where two points share an x.
        if (x <= bx) {
            const double ay = ground[i - 1][1];
            const double by = ground[i][1];
            return ay + (by - ay) * (x - ax) / (bx - ax);
        }
    }
    return ground.back()[1];
}

std::vector<std::string> CheckLevel(const nlohmann::json& level, const nlohmann::json& theme) {
    std::vector<std::string> problems;
    CheckLevelShape(level, problems);
    if (!problems.empty()) {
        return problems;
    }
    CheckGround(level, problems);
    CheckBones(level, problems);
    CheckProps(level, theme, problems);
    return problems;
}

// Returns early when a basic text field is wrong or there is no prop table; other problems are
// gathered so that they show up together.
std::vector<std::string> CheckTheme(const nlohmann::json& theme, const std::filesystem::path& spriteDir) {
    std::vector<std::string> problems;
    if (!HasFields(theme, {{"name", "string"},
                           {"background", "string"},
                           {"groundFill", "string"},
                           {"groundEdge", "string"},
                           {"sky", "string"}})) {
        return {"name, background, groundFill, groundEdge or sky missing or not a string"};
    }
    // regex_match must cover the whole string and the digits must be lower case: #a0b0c0 passes,
    // #A0B0C0 does not.
    if (!std::regex_match(theme["sky"].get<std::string>(), std::regex("#[0-9a-f]{6}"))) {
        problems.push_back("sky is not a #rrggbb colour");
    }
    for (const char* field : {"background", "groundFill", "groundEdge"}) {
        if (!SpriteExists(spriteDir, theme[field])) {
            problems.push_back(std::string(field) + " names no sprite");
        }
    }
    // The far layer comes first in the list. Its depth is compared with the near one's only in the
    // else branch, where both layers are known to exist with numeric depths.
    const auto parallax = theme.find("parallax");
    if (parallax == theme.end() || !parallax->is_array() || parallax->size() != 2 ||
        !std::all_of(parallax->begin(), parallax->end(), [&](const nlohmann::json& layer) {
            return HasFields(
                       layer,
                       {{"sprite", "string"}, {"depth", "number"}, {"y", "number"}, {"speed", "number"}}) &&
                   SpriteExists(spriteDir, layer["sprite"]);
        })) {
        problems.push_back("parallax is not two layers of {sprite, depth, y, speed} with existing sprites");
    } else if ((*parallax)[0]["depth"].get<double>() <= (*parallax)[1]["depth"].get<double>()) {
        problems.push_back("the far parallax layer is not deeper than the near one");
    }
    const auto props = theme.find("props");
    if (props == theme.end() || !props->is_object() || props->empty()) {
        problems.push_back("props is not a table of props");
        return problems;
    }
    const std::string name = theme["name"];
    for (auto it = props->begin(); it != props->end(); ++it) {
        const nlohmann::json& spec = it.value();
        if (!HasFields(spec, {{"width", "number"}, {"height", "number"}, {"shape", "string"}}) ||
            (spec["shape"] != "box" && spec["shape"] != "circle")) {
            problems.push_back("prop " + it.key() + " lacks width, height or a box or circle shape");
            continue;
        }
        // A prop's sprite is found by convention from the theme name and the prop's key, not from
        // a path in the file.
        const std::filesystem::path svg = spriteDir / "Themes" / name / "Props" / (it.key() + ".svg");
        const auto [width, height] = ViewBoxSize(svg);
        // The tolerance of 0.01 units is one pixel of the view box. A sprite without a view box
        // measures 0 by 0, so it is reported here as a mismatch for any prop of real size.
        if (std::abs(width - spec["width"].get<double>()) > 0.01 ||
            std::abs(height - spec["height"].get<double>()) > 0.01) {
            problems.push_back("prop " + it.key() + " size does not match its sprite's view box");
        }
    }
    return problems;
}

// Passes no callback and turns exceptions off, so a file that cannot be opened or parsed yields a
// discarded value. Callers have to test is_discarded() before using the result.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace level_files_test
