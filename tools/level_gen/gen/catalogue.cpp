/*
 * Turns the themes into JSON files for the game: one per level, plus one per theme describing its
 * sprites, sky and props. GenerateLevel fills a Level step by step from one seeded Random,
 * LevelText and ThemeText turn the results into text, and GenerateAllFiles gathers those texts in
 * memory. WriteAllFiles makes the folders first and then writes that list, so nothing is generated
 * when the folders cannot be made.
 */
#include "gen/catalogue.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <system_error>

#include "gen/json_text.h"
#include "gen/placement.h"
#include "gen/random.h"
#include "gen/terrain.h"

namespace level_gen {

namespace {

constexpr double kStartLift = 1.5;
constexpr double kShortestFinish = 190;
constexpr double kLongestFinish = 580;

std::string ThemeSprite(const ThemeStyle& theme, const char* name) {
    return "Themes/" + theme.name + "/" + name;
}

}  // namespace

Level GenerateLevel(const ThemeStyle& theme, int number) {
    // The seed depends on nothing but the theme's name and the number, so a level comes out the
    // same whether or not others were generated before it. Renaming a theme reseeds all its
    // levels.
    Random random(LevelSeed(theme.name, number));
    Level level;
    level.theme = theme.name;
    level.level = number;
    // Runs from 0 at level 1 to 1 at level 9, so level 5 gives 0.5 and a finish of 385, give or
    // take 4.
    const double t = (number - 1) / static_cast<double>(kLevelsPerTheme - 1);
    level.finish =
        std::round(kShortestFinish + (kLongestFinish - kShortestFinish) * t + random.Uniform(-4, 4));
    // The order matters: the ground needs the finish, the props need the ground, and the bones
    // need both. All three also draw from the same random sequence, so an added or moved draw
    // changes what comes after it.
    level.ground = BuildGround(theme, number, level.finish, random);
    level.start = {0, Round2(GroundHeight(level.ground, 0) + kStartLift)};
    level.props = PlaceProps(theme, level, random);
    level.bones = PlaceBones(level, random);
    return level;
}

std::string LevelText(const Level& level) {
    nlohmann::ordered_json json;
    json["theme"] = level.theme;
    json["level"] = level.level;
    json["start"] = {level.start.x, level.start.y};
    nlohmann::ordered_json ground = nlohmann::ordered_json::array();
    for (const Point& p : level.ground) {
        ground.push_back({p.x, p.y});
    }
    json["ground"] = std::move(ground);
    json["finish"] = level.finish;
    nlohmann::ordered_json bones = nlohmann::ordered_json::array();
    for (const Bone& bone : level.bones) {
        bones.push_back({{"x", bone.x}, {"y", bone.y}, {"tag", bone.tag}});
    }
    json["bones"] = std::move(bones);
    // An explicit array makes a level without props write [], where a default value would write
    // null.
    nlohmann::ordered_json props = nlohmann::ordered_json::array();
    for (const Prop& prop : level.props) {
        props.push_back({{"kind", prop.kind}, {"sprite", prop.sprite}, {"x", prop.x}});
    }
    json["props"] = std::move(props);
    return ToReviewText(json);
}

std::string ThemeText(const ThemeStyle& theme) {
    nlohmann::ordered_json json;
    json["name"] = theme.name;
    json["background"] = ThemeSprite(theme, "Background");
    // The layers' bottom edges sit below the ground line so that their silhouettes rise from
    // behind the hills instead of floating above them.
    json["parallax"] = {
        {{"sprite", ThemeSprite(theme, "ParallaxFar")},
         {"depth", 30.0},
         {"y", -2.0},
         {"speed", 0.3},
         {"skirt", theme.farSkirt}},
        {{"sprite", ThemeSprite(theme, "ParallaxNear")},
         {"depth", 12.0},
         {"y", -1.0},
         {"speed", 0.1},
         {"skirt", theme.nearSkirt}},
    };
    json["groundFill"] = ThemeSprite(theme, "GroundFill");
    json["groundEdge"] = ThemeSprite(theme, "GroundEdge");
    json["sky"] = theme.sky;
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    for (const PropSpec& prop : theme.props) {
        props[prop.name] = {
            {"width", prop.width}, {"height", prop.height}, {"shape", prop.circle ? "circle" : "box"}};
    }
    json["props"] = std::move(props);
    return ToReviewText(json);
}

std::vector<OutputFile> GenerateAllFiles() {
    std::vector<OutputFile> files;
    for (const ThemeStyle& theme : AllThemes()) {
        for (int number = 1; number <= kLevelsPerTheme; ++number) {
            files.push_back({theme.name + "Level" + std::to_string(number) + ".json",
                             LevelText(GenerateLevel(theme, number))});
        }
    }
    for (const ThemeStyle& theme : AllThemes()) {
        files.push_back({"themes/" + theme.name + ".json", ThemeText(theme)});
    }
    return files;
}

bool WriteAllFiles(const std::filesystem::path& folder, std::ostream& errors) {
    std::error_code error;
    std::filesystem::create_directories(folder / "themes", error);
    if (error) {
        errors << "level_gen: cannot create " << (folder / "themes").string() << ": " << error.message()
               << '\n';
        return false;
    }
    bool allWritten = true;
    for (const OutputFile& file : GenerateAllFiles()) {
        const std::filesystem::path path = folder / file.path;
        // Binary mode keeps line ends as a bare newline on every platform, so the bytes match
        // wherever the tool runs.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file.text;
        // Closing flushes the buffer, so a full disk shows up in the check below instead of going
        // unnoticed in the destructor.
        out.close();
        if (!out) {
            errors << "level_gen: cannot write " << path.string() << '\n';
            allWritten = false;
        }
    }
    return allWritten;
}

}  // namespace level_gen
