#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace platform {
class Resources;
}

namespace levels {

struct LevelBoneData {
    float x = 0, y = 0;
    std::string tag;  // "Coin1", "Coin2" or "Coin10"
};

struct LevelPropData {
    std::string kind;    // "Obstacle", "BeachBall" or "BeachUmbrella"
    std::string sprite;  // a prop name of the theme
    float x = 0;
};

// One driving level as assets/levels/<Theme>Level<N>.json describes it (world units).
struct LevelData {
    std::string theme;
    int level = 0;
    platform::Vector2 start;
    std::vector<platform::Vector2> ground;  // strictly increasing x
    float finish = 0;
    std::vector<LevelBoneData> bones;
    std::vector<LevelPropData> props;
};

struct ParallaxLayerData {
    std::string sprite;
    float depth = 0, y = 0, speed = 0;
    // The colour along the picture's lower edge, carried on downwards so a deep valley never shows the
    // sky under the layer; none for a layer whose lower edge is already hidden.
    std::optional<platform::Color> skirt{};
};

struct PropShapeData {
    float width = 0, height = 0;
    std::string shape;  // "box" or "circle"
};

// A theme's look, from assets/levels/themes/<Theme>.json.
struct ThemeData {
    std::string name;
    std::string background;
    std::vector<ParallaxLayerData> parallax;
    std::string groundFill, groundEdge;
    platform::Color sky;
    std::map<std::string, PropShapeData, std::less<>> props;
};

struct LevelFiles {
    LevelData level;
    ThemeData theme;
};

// Reads and checks both files of a level. On any fault, nothing: `error` holds one line naming the
// file and the field, e.g. Level file "KidsRoomLevel3.json": field "ground" must be a list of [x, y] points.
std::optional<LevelFiles> ReadLevelFiles(const platform::Resources& resources, const std::string& theme, int number,
                                         std::string& error);

// The same checks on file contents already in memory (the file names appear in the messages).
std::optional<LevelData> ParseLevel(const std::string& fileName, const std::string& text, std::string& error);
std::optional<ThemeData> ParseTheme(const std::string& fileName, const std::string& text, std::string& error);

// The ground's height at x (the first or last point's height outside the surface).
float GroundHeightAt(const std::vector<platform::Vector2>& ground, float x);

}  // namespace levels
