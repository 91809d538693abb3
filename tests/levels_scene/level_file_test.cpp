/*
 * Feeds level and theme texts to the parsers and checks both the verdict and the exact message.
 * Faulty inputs are made by changing one piece of a good text, and that good text is parsed too,
 * so a rejection can be put down to the change. The later tests leave the made-up texts behind:
 * they read the level files of every theme, then load a level whose file is missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level_fixture.h"
#include "levels/scene/level_file.h"

namespace {

// The cases below cut and swap pieces of this text by exact match, so a change in its spacing or
// numbers must be repeated there.
const std::string kGood = R"({"theme": "KidsRoom", "level": 3, "start": [0, 1.5],
  "ground": [[-30, 0], [0, 0], [50, 1], [80, 0]], "finish": 40,
  "bones": [{"x": 10, "y": 1, "tag": "Coin1"}], "props": []})";

// Works on its own copy and changes the first match only. The piece must be present: otherwise
// find gives npos and std::string::replace throws std::out_of_range.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

struct BadLevel {
    std::string text;
    std::string message;
};

TEST(LevelFile, EachFaultNamesTheFileAndTheField) {
    const std::string prefix = "Level file \"KidsRoomLevel3.json\": field ";
    // Each text stays valid JSON, so the field check is what rejects it. Removing "finish" takes
    // its comma along, for instance, and [-5, 1] makes the ground's x run -30, 0, -5, which steps
    // back. 1e7 is an ordinary number to JSON, yet it is refused as too large.
    const BadLevel cases[] = {
        {Replace(kGood, R"("finish": 40,)", ""), prefix + "\"finish\" is missing"},
        {Replace(kGood, R"("finish": 40)", R"("finish": "far")"), prefix + "\"finish\" must be a number"},
        {Replace(kGood, R"("level": 3)", R"("level": 12)"), prefix + "\"level\" must be a whole number from 1 to 9"},
        {Replace(kGood, R"([[-30, 0], [0, 0])", R"([[-30, 0], "flat")"),
         prefix + "\"ground\" must be a list of [x, y] points"},
        {Replace(kGood, R"([50, 1])", R"([-5, 1])"), prefix + "\"ground\" must have strictly increasing x"},
        {Replace(kGood, R"("finish": 40)", R"("finish": 1e7)"), prefix + "\"finish\" must be a finite number of units"},
        {Replace(kGood, R"("Coin1")", R"("Coin5")"), prefix + "\"bones.tag\" must be \"Coin1\", \"Coin2\" or \"Coin10\""},
        {Replace(kGood, R"("start": [0, 1.5])", R"("start": [0])"), prefix + "\"start\" must be an [x, y] point"},
    };
    for (const BadLevel& bad : cases) {
        std::string error;
        EXPECT_FALSE(levels::ParseLevel("KidsRoomLevel3.json", bad.text, error).has_value()) << bad.text;
        EXPECT_EQ(error, bad.message);
    }
    std::string error;
    EXPECT_TRUE(levels::ParseLevel("KidsRoomLevel3.json", kGood, error).has_value()) << error;
}

TEST(LevelFile, ThemeColoursMustBeHex) {
    const std::string theme = R"({"name": "Beach", "background": "Themes/Beach/Background",
      "parallax": [{"sprite": "Themes/Beach/ParallaxNear", "depth": 12, "y": -1, "speed": 0.1, "skirt": "#f2cf86"}],
      "groundFill": "Themes/Beach/GroundFill", "groundEdge": "Themes/Beach/GroundEdge", "sky": "#7fd3ff", "props": {}})";
    const std::string prefix = "Theme file \"Beach.json\": field ";
    // The second case has five hex digits instead of six, so a leading # alone is not enough.
    const BadLevel cases[] = {
        {Replace(theme, R"("sky": "#7fd3ff")", R"("sky": "blue")"), prefix + "\"sky\" must be a colour \"#rrggbb\""},
        {Replace(theme, R"("skirt": "#f2cf86")", R"("skirt": "#f2cf8")"),
         prefix + "\"parallax.skirt\" must be a colour \"#rrggbb\""},
    };
    for (const BadLevel& bad : cases) {
        std::string error;
        EXPECT_FALSE(levels::ParseTheme("Beach.json", bad.text, error).has_value()) << bad.text;
        EXPECT_EQ(error, bad.message);
    }
    std::string error;
    const auto good = levels::ParseTheme("Beach.json", theme, error);
    ASSERT_TRUE(good.has_value()) << error;
    // Shows that the digits are read as red, green and blue in that order, not merely accepted.
    EXPECT_EQ(good->parallax.at(0).skirt, platform::Color::Hex(0xf2cf86));
}

TEST_F(LevelTest, EveryShippedLevelReads) {
    const platform::Resources& resources = engine().resources();
    for (std::string_view theme : levels::kLevelThemes) {
        for (int n = 1; n <= levels::kLevelsPerTheme; ++n) {
            std::string error;
            EXPECT_TRUE(levels::ReadLevelFiles(resources, std::string(theme), n, error).has_value()) << error;
        }
    }
}

TEST_F(LevelTest, AMissingLevelFileLogsOneLineAndGoesBackToTheLevelSelect) {
    // Levels count from 1, so number 0 has no file; registering the scene by hand lets the load
    // itself succeed and the failure happen inside the builder.
    engine().sceneTable().Add("KidsRoomLevel0", [](platform::Engine& e) { levels::BuildLevelScene(e, "KidsRoom", 0); });
    ASSERT_TRUE(engine().LoadSceneNow("KidsRoomLevel0"));
    EXPECT_EQ(engine().objectCount(), 0u);
    // The way back is not taken during the build: the scene is still empty here, and the switch
    // shows after one frame.
    test.StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "LevelSelect");
    const auto& lines = test.log().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Level file \"KidsRoomLevel0.json\": missing or unreadable"), 1);
}

}  // namespace
