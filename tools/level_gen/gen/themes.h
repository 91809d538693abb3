#pragma once

#include <string>
#include <vector>

namespace level_gen {

// The character of a world's ground.
enum class Relief {
    Dunes,    // long, tall waves of sand
    Rolling,  // regular fields
    Mixed,    // waves of all lengths with the odd bump
    Street,   // low waves with speed bumps
    Steps,    // indoor floors: level shelves joined by smooth ramps
};

struct PropSpec {
    std::string name;  // the sprite under Themes/<Theme>/Props/
    std::string kind;  // "Obstacle", "BeachBall" or "BeachUmbrella"
    double width = 0;  // from the sprite's view box, 100 px to the unit
    double height = 0;
    bool circle = false;
};

struct ThemeStyle {
    std::string name;
    std::string sky;
    Relief relief = Relief::Rolling;
    // The share of the tallest hills (level 9) that this world reaches.
    double heightShare = 1.0;
    std::vector<PropSpec> props;
    // The colours along the lower edges of the far and near parallax pictures, carried on below them.
    std::string farSkirt, nearSkirt;
};

// The seven worlds in the order of the theme screen.
const std::vector<ThemeStyle>& AllThemes();

}  // namespace level_gen
