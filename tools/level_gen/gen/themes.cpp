/*
 * Holds the table of worlds that the level generator walks through: plain data for each world's
 * colours, ground shape, hill share and props. Rows are filled by position, so their values must
 * follow the field order of ThemeStyle and PropSpec; a field inserted in the middle there shifts
 * the values after it here. The table is built on the first call and later calls hand out the same
 * one.
 */
#include "gen/themes.h"

namespace level_gen {

namespace {

// Supplies the kind that most props share, so a row gives just name and size. Beach writes its
// PropSpecs out because its ball and umbrella have kinds of their own. Props marked as circles
// have equal width and height.
PropSpec Obstacle(const char* name, double width, double height, bool circle = false) {
    return PropSpec{name, "Obstacle", width, height, circle};
}

}  // namespace

const std::vector<ThemeStyle>& AllThemes() {
    // Sky colours are the top colour of each world's background picture, so the sky above a
    // short background tile joins it without a seam.
    static const std::vector<ThemeStyle> themes = {
        {"KidsRoom",
         "#cfe6ff",
         Relief::Steps,
         0.85,
         {Obstacle("ToyBlock", 1.0, 0.6), Obstacle("Ball", 0.6, 0.6, true), Obstacle("Drum", 0.9, 0.6)},
         "#b9d4f0",
         "#b9d4f0"},
        {"Beach",
         "#7fd3ff",
         Relief::Dunes,
         1.0,
         {{"BeachBall", "BeachBall", 1.0, 1.0, true}, {"BeachUmbrella", "BeachUmbrella", 2.0, 2.6, false}},
         "#f7e2b0",
         "#f2cf86"},
        {"Yard",
         "#8fd0ff",
         Relief::Mixed,
         0.9,
         {Obstacle("Log", 1.4, 0.5), Obstacle("FlowerPot", 0.9, 0.6), Obstacle("WateringCan", 1.0, 0.6)},
         "#9fdc7a",
         "#5cbf3f"},
        {"Streets",
         "#9ed8ff",
         Relief::Street,
         0.7,
         {Obstacle("Cone", 0.8, 0.6), Obstacle("Tyre", 0.6, 0.6, true), Obstacle("Barrier", 1.4, 0.6)},
         "#a9bde0",
         "#b0b8c8"},
        {"Home",
         "#ffe3c4",
         Relief::Steps,
         0.85,
         {Obstacle("Cushion", 1.2, 0.5), Obstacle("Book", 1.1, 0.5), Obstacle("Slipper", 1.1, 0.5)},
         "#f6d3ac",
         "#f6d3ac"},
        {"Farm",
         "#8ad4ff",
         Relief::Rolling,
         0.95,
         {Obstacle("HayBale", 1.4, 0.6), Obstacle("Pumpkin", 0.9, 0.6), Obstacle("AppleCrate", 1.1, 0.6)},
         "#b8e07a",
         "#7cc84a"},
        {"Park",
         "#a6e4f0",
         Relief::Mixed,
         1.0,
         {Obstacle("Log", 1.4, 0.5), Obstacle("Rock", 1.1, 0.55), Obstacle("Stump", 0.9, 0.6)},
         "#7fcf8a",
         "#4fb04a"},
    };
    return themes;
}

}  // namespace level_gen
