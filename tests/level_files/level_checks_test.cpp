// The checks that guard the level files, shown to catch each kind of fault on a small level.
#include "level_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gen/json_text.h"

namespace level_files_test {
namespace {

// Two props that differ in what matters here: Log, 0.5 high, stays under the 0.6 height limit for
// an obstacle, while Tall, 0.9 high, exists only so that one fault can break that limit.
nlohmann::json SmallTheme() {
    return nlohmann::json::parse(R"({"name": "Yard", "props": {
        "Log": {"width": 1.4, "height": 0.5, "shape": "box"},
        "Tall": {"width": 1.0, "height": 0.9, "shape": "box"}}})");
}

// Flat ground from -24 to 100 with walls, finish at 60: one bone, one prop, all legal.
nlohmann::json SmallLevel() {
    // Points lie one unit apart from -24 on, so entry i sits at x = i - 24. The faults below rely
    // on this: entry 30 is x 6, entry 62 is x 38, entry 70 is x 46. Another point in front would
    // shift them all.
    nlohmann::json ground = nlohmann::json::array({{-24, 6}, {-23, 6}});
    for (int x = -22; x <= 98; ++x) {
        ground.push_back({x, 0});
    }
    // The road has to reach 30 past the finish: 60 + 30 = 90 fits before 100, while the fault that
    // moves the finish to 75 would need 105.
    ground.push_back({99, 6});
    ground.push_back({100, 6});
    return {
        {"theme", "Yard"},
        {"level", 1},
        {"start", {0, 1.5}},
        {"ground", ground},
        {"finish", 60},
        {"bones", {{{"x", 20}, {"y", 1.2}, {"tag", "Coin1"}}, {{"x", 30}, {"y", 2.8}, {"tag", "Coin10"}}}},
        {"props", {{{"kind", "Obstacle"}, {"sprite", "Log"}, {"x", 40}}}}};
}

// The baseline for the faults below: if the untouched level already had a problem, a fault could
// seem caught because of it.
TEST(LevelChecks, PassASoundLevel) {
    EXPECT_TRUE(CheckLevel(SmallLevel(), SmallTheme()).empty());
}

struct Fault {
    const char* name;
    // Changes the level in place, so each fault has to get a copy of its own.
    std::function<void(nlohmann::json&)> apply;
    const char* expected;  // a piece of the problem line
};

TEST(LevelChecks, CatchEachFault) {
    // Values sit a little beyond a limit where there is one. A rise of 0.58 over one unit is about
    // 30.1 degrees against the allowed 27, and a prop at 45 is exactly 15 from the finish at 60.
    const std::vector<Fault> faults = {
        {"missing finish", [](nlohmann::json& l) { l.erase("finish"); }, "finish missing"},
        {"level as text", [](nlohmann::json& l) { l["level"] = "1"; }, "wrong type"},
        {"bone without tag", [](nlohmann::json& l) { l["bones"][0].erase("tag"); }, "bones is not"},
        {"x going back", [](nlohmann::json& l) { l["ground"][10][0] = -30; }, "does not increase"},
        {"ground short of finish + 30", [](nlohmann::json& l) { l["finish"] = 75; }, "does not cover"},
        {"no wall on the right", [](nlohmann::json& l) { l["ground"].back()[1] = 0; }, "raised wall"},
        {"a 30 degree ramp", [](nlohmann::json& l) { l["ground"][70][1] = 0.58; }, "steeper than 27"},
        {"a bump at the start", [](nlohmann::json& l) { l["ground"][30][1] = 0.2; }, "first 15 units"},
        {"start in the ground", [](nlohmann::json& l) { l["start"][1] = 0.2; }, "start is not"},
        {"bone in the ground", [](nlohmann::json& l) { l["bones"][0]["y"] = -0.1; }, "bone not between"},
        {"bone out of reach", [](nlohmann::json& l) { l["bones"][0]["y"] = 3.3; }, "bone not between"},
        {"bone at the start", [](nlohmann::json& l) { l["bones"][0]["x"] = 8; }, "bone outside"},
        {"bone past the finish", [](nlohmann::json& l) { l["bones"][0]["x"] = 61; }, "bone outside"},
        {"unknown bone tag", [](nlohmann::json& l) { l["bones"][0]["tag"] = "Coin5"; }, "bone tag"},
        {"no big bone", [](nlohmann::json& l) { l["bones"][1]["tag"] = "Coin2"; }, "Coin10"},
        {"prop near the finish", [](nlohmann::json& l) { l["props"][0]["x"] = 45; }, "15 of the finish"},
        {"prop near the start", [](nlohmann::json& l) { l["props"][0]["x"] = 12.5; }, "12 of the start"},
        {"prop on a slope",
         [](nlohmann::json& l) {
             // Raises x 38 and 39, just before the prop at 40. The climb of 0.2 per unit is about
             // 11 degrees and the drop back to 0 about 22, so both exceed 8 degrees but stay below
             // the 27 that would be a fault of the road itself.
             l["ground"][62][1] = 0.2;
             l["ground"][63][1] = 0.4;
         },
         "slope of 8"},
        {"props crowded",
         [](nlohmann::json& l) {
             // 15 away from the prop at 40, yet far enough from start and finish to break no other
             // prop distance.
             l["props"].push_back({{"kind", "Obstacle"}, {"sprite", "Log"}, {"x", 25}});
         },
         "closer than 25"},
        {"prop not in the theme", [](nlohmann::json& l) { l["props"][0]["sprite"] = "Rock"; }, "prop table"},
        {"tall obstacle", [](nlohmann::json& l) { l["props"][0]["sprite"] = "Tall"; }, "taller than 0.6"},
        {"beach kind elsewhere", [](nlohmann::json& l) { l["props"][0]["kind"] = "BeachBall"; },
         "does not suit"},
    };
    for (const Fault& fault : faults) {
        nlohmann::json level = SmallLevel();
        fault.apply(level);
        const std::vector<std::string> problems = CheckLevel(level, SmallTheme());
        // One matching line is enough, because a single change may rightly cause further problems.
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& line) {
            return line.find(fault.expected) != std::string::npos;
        });
        EXPECT_TRUE(found) << fault.name << ": expected a problem containing \"" << fault.expected << "\"";
    }
}

TEST(LevelChecks, HeightAtFollowsTheSegments) {
    const nlohmann::json ground = nlohmann::json::parse("[[0, 0], [2, 1], [4, -1]]");
    // Beyond either end the height is that of the nearest end point; between points it is
    // interpolated, so x 3, halfway from 1 down to -1, gives 0.
    EXPECT_DOUBLE_EQ(HeightAt(ground, -5), 0);
    EXPECT_DOUBLE_EQ(HeightAt(ground, 1), 0.5);
    EXPECT_DOUBLE_EQ(HeightAt(ground, 3), 0);
    EXPECT_DOUBLE_EQ(HeightAt(ground, 9), -1);
}

TEST(ReviewText, WritesShortNumbersAndOneItemPerLine) {
    // At most two decimals, with trailing zeros dropped: 2.999 rounds up to 3, and -0.001 becomes
    // 0 without a minus sign.
    const struct {
        double value;
        const char* text;
    } numbers[] = {{12.0, "12"},  {1.5, "1.5"},     {-3.25, "-3.25"}, {0.004, "0"},
                   {-0.001, "0"}, {100.1, "100.1"}, {2.999, "3"}};
    for (const auto& number : numbers) {
        EXPECT_EQ(level_gen::FormatNumber(number.value), number.text) << number.value;
    }
    nlohmann::ordered_json json;
    json["finish"] = 190.0;
    json["ground"] = {{-1.0, 0.5}, {0.0, 0.25}};
    // A new entry starts as null, so the empty array has to be asked for outright.
    json["props"] = nlohmann::ordered_json::array();
    EXPECT_EQ(
        level_gen::ToReviewText(json),
        "{\n  \"finish\": 190,\n  \"ground\": [\n    [-1, 0.5],\n    [0, 0.25]\n  ],\n  \"props\": []\n}\n");
}

}  // namespace
}  // namespace level_files_test
