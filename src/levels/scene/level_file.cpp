/*
 * Turns the JSON of a level and its theme into checked plain structs, or into one line of error
 * text. Small readers each check one value and throw a FieldFault; ReadLevel and ReadTheme call
 * them field by field, so the first fault ends the reading, and Parse turns it into the error
 * line. ReadLevelFiles loads the level, then the theme, and last compares the two. GroundHeightAt
 * relies on the point order that ReadLevel enforces.
 */
#include "levels/scene/level_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/base/paths.h"
#include "platform/scene/resources.h"

namespace levels {

namespace {

using nlohmann::json;

// A fault in one field; turned into the file's one log line by the caller.
struct FieldFault {
    std::string field;
    // Worded to follow the field name, as in: field "finish" is missing.
    std::string problem;
};

[[noreturn]] void Fault(std::string field, std::string problem) { throw FieldFault{std::move(field), std::move(problem)}; }

// Callers check that the value is an object first; otherwise a wrong type would be reported as a
// missing field. The reference points into the parsed document and is valid only as long as that
// is.
const json& Field(const json& object, const std::string& name) {
    const auto found = object.find(name);
    if (found == object.end()) Fault(name, "is missing");
    return *found;
}

float Number(const json& value, const std::string& field) {
    if (!value.is_number()) Fault(field, "must be a number");
    const double number = value.get<double>();
    // Checked as a double, before narrowing to float. Exactly 1e6 or -1e6 still passes.
    if (!std::isfinite(number) || std::abs(number) > 1e6) Fault(field, "must be a finite number of units");
    return static_cast<float>(number);
}

// `where` names the enclosing list or object for the message: "x" inside "bones" is reported as
// "bones.x" when its value is wrong.
float NumberField(const json& object, const std::string& name, const std::string& where = {}) {
    return Number(Field(object, name), where.empty() ? name : where + "." + name);
}

std::string StringField(const json& object, const std::string& name, const std::string& where = {}) {
    const json& value = Field(object, name);
    const std::string field = where.empty() ? name : where + "." + name;
    if (!value.is_string() || value.get<std::string>().empty()) Fault(field, "must be a non-empty string");
    return value.get<std::string>();
}

// A sprite path made into a resource look-up: it must stay a plain relative name.
std::string SpriteField(const json& object, const std::string& name, const std::string& where = {}) {
    std::string path = StringField(object, name, where);
    if (!platform::IsPlainRelativeName(path)) Fault(where.empty() ? name : where + "." + name, "must be a plain sprite path");
    return path;
}

const json& ListField(const json& object, const std::string& name, const std::string& problem) {
    const json& value = Field(object, name);
    if (!value.is_array()) Fault(name, problem);
    return value;
}

// The types are tested here first, so a wrong entry gets the caller's description of a point;
// Number then adds the range check.
platform::Vector2 Point(const json& value, const std::string& field, const std::string& problem) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) Fault(field, problem);
    return {Number(value[0], field), Number(value[1], field)};
}

platform::Color HexColour(const json& value, const std::string& field) {
    const std::string problem = "must be a colour \"#rrggbb\"";
    if (!value.is_string()) Fault(field, problem);
    const std::string text = value.get<std::string>();
    // With six hex digits assured here, the conversion below can neither throw nor overflow:
    // "#ff8000" gives 0xff8000.
    if (text.size() != 7 || text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        Fault(field, problem);
    }
    return platform::Color::Hex(static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16)));
}

LevelData ReadLevel(const json& root) {
    if (!root.is_object()) Fault("(top level)", "must be an object");
    LevelData level;
    level.theme = StringField(root, "theme");
    const json& number = Field(root, "level");
    // A number written as 4.0 is refused too, since the parser stores it as floating point.
    if (!number.is_number_integer() || number.get<int>() < 1 || number.get<int>() > 9) {
        Fault("level", "must be a whole number from 1 to 9");
    }
    level.level = number.get<int>();
    level.start = Point(Field(root, "start"), "start", "must be an [x, y] point");

    const std::string groundProblem = "must be a list of [x, y] points";
    const json& ground = ListField(root, "ground", groundProblem);
    // Two points make the shortest surface, and the front() and back() calls below need a list
    // that is not empty.
    if (ground.size() < 2) Fault("ground", groundProblem);
    for (const json& point : ground) {
        const platform::Vector2 p = Point(point, "ground", groundProblem);
        // Equal x is refused as well: GroundHeightAt divides by the distance between neighbours,
        // which would be 0.
        if (!level.ground.empty() && p.x <= level.ground.back().x) Fault("ground", "must have strictly increasing x");
        level.ground.push_back(p);
    }
    level.finish = NumberField(root, "finish");
    // Together with the start check below this gives first point < start < finish < last point,
    // all strict. On ground from 0 to 100 with the start at 5, a finish at 90 passes and one at
    // 100 does not.
    if (level.finish <= level.start.x || level.finish >= level.ground.back().x) {
        Fault("finish", "must lie right of the start and on the ground");
    }
    if (level.start.x <= level.ground.front().x) Fault("start", "must lie on the ground");

    const json& bones = ListField(root, "bones", "must be a list of bones");
    for (const json& bone : bones) {
        if (!bone.is_object()) Fault("bones", "must be a list of bones");
        // Braces evaluate from left to right, so with several bad fields the first in this order
        // is the one reported.
        LevelBoneData data{NumberField(bone, "x", "bones"), NumberField(bone, "y", "bones"), StringField(bone, "tag", "bones")};
        if (data.tag != "Coin1" && data.tag != "Coin2" && data.tag != "Coin10") {
            Fault("bones.tag", "must be \"Coin1\", \"Coin2\" or \"Coin10\"");
        }
        level.bones.push_back(std::move(data));
    }
    const json& props = ListField(root, "props", "must be a list of props");
    for (const json& prop : props) {
        if (!prop.is_object()) Fault("props", "must be a list of props");
        LevelPropData data{StringField(prop, "kind", "props"), StringField(prop, "sprite", "props"),
                           NumberField(prop, "x", "props")};
        if (data.kind != "Obstacle" && data.kind != "BeachBall" && data.kind != "BeachUmbrella") {
            Fault("props.kind", "must be \"Obstacle\", \"BeachBall\" or \"BeachUmbrella\"");
        }
        level.props.push_back(std::move(data));
    }
    // Whether each prop's sprite exists is still unchecked here, as that needs the theme.
    return level;
}

ThemeData ReadTheme(const json& root) {
    if (!root.is_object()) Fault("(top level)", "must be an object");
    ThemeData theme;
    theme.name = StringField(root, "name");
    theme.background = SpriteField(root, "background");
    const json& parallax = ListField(root, "parallax", "must be a list of layers");
    for (const json& layer : parallax) {
        if (!layer.is_object()) Fault("parallax", "must be a list of layers");
        ParallaxLayerData data{SpriteField(layer, "sprite", "parallax"), NumberField(layer, "depth", "parallax"),
                               NumberField(layer, "y", "parallax"), NumberField(layer, "speed", "parallax")};
        // The one optional field: left out, the layer has no skirt, but a value that is present
        // must be a valid colour.
        if (layer.contains("skirt")) data.skirt = HexColour(layer.at("skirt"), "parallax.skirt");
        theme.parallax.push_back(std::move(data));
    }
    theme.groundFill = SpriteField(root, "groundFill");
    theme.groundEdge = SpriteField(root, "groundEdge");
    theme.sky = HexColour(Field(root, "sky"), "sky");
    const json& props = Field(root, "props");
    if (!props.is_object()) Fault("props", "must map prop names to their sizes");
    for (const auto& [name, shape] : props.items()) {
        const std::string where = "props." + name;
        if (!shape.is_object()) Fault(where, "must give width, height and shape");
        // The key is what a level's props.sprite refers to, so it follows the same path rule as
        // the sprite fields.
        if (!platform::IsPlainRelativeName(name)) Fault(where, "must be a plain sprite name");
        PropShapeData data{NumberField(shape, "width", where), NumberField(shape, "height", where),
                           StringField(shape, "shape", where)};
        if (data.width <= 0 || data.height <= 0) Fault(where, "must have a positive width and height");
        if (data.shape != "box" && data.shape != "circle") Fault(where + ".shape", "must be \"box\" or \"circle\"");
        theme.props.emplace(name, std::move(data));
    }
    return theme;
}

// The result type comes from the reader's own return type, so one function serves both kinds of
// file. `error` is written only on failure and is not cleared on success.
template <typename Reader>
auto Parse(const char* kind, const std::string& fileName, const std::string& text, std::string& error, Reader read)
    -> std::optional<decltype(read(json()))> {
    // The false turns parse exceptions off; bad JSON comes back as a discarded value instead.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = std::string(kind) + " file \"" + fileName + "\": not valid JSON";
        return std::nullopt;
    }
    try {
        return read(root);
    } catch (const FieldFault& fault) {
        error = std::string(kind) + " file \"" + fileName + "\": field \"" + fault.field + "\" " + fault.problem;
    } catch (const json::exception& e) {
        // Catches what the JSON library itself throws while a reader runs, so that too ends as an
        // error line.
        error = std::string(kind) + " file \"" + fileName + "\": " + e.what();
    }
    return std::nullopt;
}

// A file that is not found and one that cannot be opened both give nothing. An empty file gives an
// empty string, which Parse then reports as not valid JSON.
std::optional<std::string> ReadText(const platform::Resources& resources, const std::string& folder,
                                    const std::string& name) {
    const auto path = resources.FindAsset(folder, name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<LevelData> ParseLevel(const std::string& fileName, const std::string& text, std::string& error) {
    return Parse("Level", fileName, text, error, ReadLevel);
}

std::optional<ThemeData> ParseTheme(const std::string& fileName, const std::string& text, std::string& error) {
    return Parse("Theme", fileName, text, error, ReadTheme);
}

// Stops at the first fault, so `error` describes one problem. Theme "KidsRoom" with number 3 reads
// "KidsRoomLevel3.json" and then "themes/KidsRoom.json".
std::optional<LevelFiles> ReadLevelFiles(const platform::Resources& resources, const std::string& theme, int number,
                                         std::string& error) {
    const std::string levelName = theme + "Level" + std::to_string(number) + ".json";
    const std::string themeName = theme + ".json";
    const auto levelText = ReadText(resources, "levels", levelName);
    if (!levelText) {
        error = "Level file \"" + levelName + "\": missing or unreadable";
        return std::nullopt;
    }
    auto level = ParseLevel(levelName, *levelText, error);
    if (!level) return std::nullopt;
    // The contents must agree with the file name, so a level copied under a new name without
    // editing its fields is refused.
    if (level->theme != theme) {
        error = "Level file \"" + levelName + "\": field \"theme\" must be \"" + theme + "\"";
        return std::nullopt;
    }
    if (level->level != number) {
        error = "Level file \"" + levelName + "\": field \"level\" must be " + std::to_string(number);
        return std::nullopt;
    }
    const auto themeText = ReadText(resources, "levels", "themes/" + themeName);
    if (!themeText) {
        error = "Theme file \"" + themeName + "\": missing or unreadable";
        return std::nullopt;
    }
    auto look = ParseTheme(themeName, *themeText, error);
    if (!look) return std::nullopt;
    // Only possible with both files read. Once it passes, each prop of the level has a size and
    // shape in the theme.
    for (const LevelPropData& prop : level->props) {
        if (!look->props.contains(prop.sprite)) {
            error = "Level file \"" + levelName + "\": field \"props.sprite\" names \"" + prop.sprite +
                    "\", which the theme does not have";
            return std::nullopt;
        }
    }
    return LevelFiles{std::move(*level), std::move(*look)};
}

float GroundHeightAt(const std::vector<platform::Vector2>& ground, float x) {
    if (ground.empty()) return 0;
    if (x <= ground.front().x) return ground.front().y;
    for (std::size_t i = 1; i < ground.size(); ++i) {
        // The first point at or beyond x ends the segment holding it, because x grows along the
        // list and lies right of the first point.
        if (x <= ground[i].x) {
            const platform::Vector2 a = ground[i - 1], b = ground[i];
            // Straight line between the neighbours: from (0, 0) to (10, 5), x = 4 gives 0 + 5 * 4
            // / 10 = 2.
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
    }
    return ground.back().y;
}

}  // namespace levels
