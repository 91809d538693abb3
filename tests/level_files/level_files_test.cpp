// The committed level and theme files: sound, growing from level 1 to 9, and exactly what the
// generator writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "gen/catalogue.h"
#include "level_checks.h"
#include "temp_dir.h"

namespace level_files_test {
namespace {

const std::filesystem::path kLevels = std::filesystem::path(HILLHOP_ASSET_DIR) / "levels";
const std::filesystem::path kSprites = std::filesystem::path(HILLHOP_ASSET_DIR) / "sprites";
const std::vector<std::string> kThemes = {"KidsRoom", "Beach", "Yard", "Streets", "Home", "Farm", "Park"};

// Starts each line with a line break and an indent, so that the problems stand as a list below the
// file name in a failure message.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

// These names serve both as file names and as test names, and GoogleTest accepts only letters,
// digits and underscores in the latter. Seven themes of nine levels give 63.
std::vector<std::string> AllLevelNames() {
    std::vector<std::string> names;
    for (const std::string& theme : kThemes) {
        for (int n = 1; n <= 9; ++n) {
            names.push_back(theme + "Level" + std::to_string(n));
        }
    }
    return names;
}

// Gives a discarded value if the file cannot be read or parsed, so callers check for that before
// they index into it.
nlohmann::json Level(const std::string& theme, int n) {
    return ReadJson(kLevels / (theme + "Level" + std::to_string(n) + ".json"));
}

// The furthest the road strays up or down from the start's height, walls left out.
double Hilliness(const nlohmann::json& level) {
    const double startX = level["start"][0];
    // Heights are measured from the road under the start, so a level that lies high as a whole
    // does not count as hilly for that.
    const double base = HeightAt(level["ground"], startX);
    double peak = 0;
    for (const nlohmann::json& p : level["ground"]) {
        const double x = p[0];
        // With the start at 0 and the finish at 60, points from -20 to 60 count; walls further out
        // would otherwise outweigh any hill.
        if (x >= startX - 20 && x <= level["finish"].get<double>()) {
            // The absolute value lets a valley count as much as a hill.
            peak = std::max(peak, std::abs(p[1].get<double>() - base));
        }
    }
    return peak;
}

class LevelFile : public testing::TestWithParam<std::string> {};

TEST_P(LevelFile, ParsesAndIsSound) {
    const nlohmann::json level = ReadJson(kLevels / (GetParam() + ".json"));
    ASSERT_FALSE(level.is_discarded()) << GetParam() << ".json does not parse";
    // Fatal, because the conversion to a string on the next line throws for any other type.
    ASSERT_TRUE(level.contains("theme") && level["theme"].is_string());
    const std::string theme = level["theme"];
    // Searching backwards from position 0 can match only at the very beginning, so a result of 0
    // means the file name starts with the theme.
    EXPECT_EQ(GetParam().rfind(theme + "Level", 0), 0u) << "theme field does not match the file name";
    // Rebuilds the whole name from the fields. A missing level number becomes 0, which matches no
    // file since the names run from 1 to 9.
    EXPECT_EQ(theme + "Level" + std::to_string(level.value("level", 0)), GetParam());
    const nlohmann::json themeFile = ReadJson(kLevels / "themes" / (theme + ".json"));
    const std::vector<std::string> problems = CheckLevel(level, themeFile);
    EXPECT_TRUE(problems.empty()) << GetParam() << ":" << Joined(problems);
}

INSTANTIATE_TEST_SUITE_P(All, LevelFile, testing::ValuesIn(AllLevelNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

class ThemeFile : public testing::TestWithParam<std::string> {};

TEST_P(ThemeFile, ParsesAndNamesRealSprites) {
    const nlohmann::json theme = ReadJson(kLevels / "themes" / (GetParam() + ".json"));
    ASSERT_FALSE(theme.is_discarded()) << "themes/" << GetParam() << ".json does not parse";
    // A theme without a name yields an empty string here and so fails the comparison instead of
    // throwing.
    EXPECT_EQ(theme.value("name", ""), GetParam());
    const std::vector<std::string> problems = CheckTheme(theme, kSprites);
    EXPECT_TRUE(problems.empty()) << GetParam() << ":" << Joined(problems);
}

INSTANTIATE_TEST_SUITE_P(All, ThemeFile, testing::ValuesIn(kThemes),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(LevelFiles, GrowLongerAndHillierFromLevelOneToNine) {
    for (const std::string& theme : kThemes) {
        SCOPED_TRACE(theme);
        const nlohmann::json first = Level(theme, 1);
        const nlohmann::json last = Level(theme, 9);
        // Leaves the whole test, not just this theme, because the reads below need parsed levels.
        ASSERT_FALSE(first.is_discarded() || last.is_discarded());
        EXPECT_GE(first["finish"].get<double>(), 180);
        EXPECT_LE(first["finish"].get<double>(), 200);
        EXPECT_GE(last["finish"].get<double>(), 560);
        EXPECT_LE(last["finish"].get<double>(), 600);
        EXPECT_LE(Hilliness(first), 0.5) << "level 1 should be gentle";
        // Relative to the theme's own first level: if that strays 0.4, the ninth has to stray more
        // than 1.2.
        EXPECT_GT(Hilliness(last), 3 * Hilliness(first));
        // Compares neighbours, so a level as long as the one before it fails too, which the check
        // of the first and last alone would miss.
        for (int n = 2; n <= 9; ++n) {
            const nlohmann::json before = Level(theme, n - 1);
            const nlohmann::json level = Level(theme, n);
            ASSERT_FALSE(before.is_discarded() || level.is_discarded());
            EXPECT_GT(level["finish"].get<double>(), before["finish"].get<double>()) << "level " << n;
        }
    }
}

TEST(LevelGenerator, WritesTheSameBytesEveryRunAndMatchesTheCommittedFiles) {
    const std::vector<level_gen::OutputFile> once = level_gen::GenerateAllFiles();
    // A second run in the same process shows up state that the first one left behind, such as a
    // random sequence that simply goes on.
    const std::vector<level_gen::OutputFile> again = level_gen::GenerateAllFiles();
    // One file for each of the 63 levels and 7 themes. The size checks are fatal because the loop
    // indexes both lists together.
    ASSERT_EQ(once.size(), 63u + 7u);
    ASSERT_EQ(again.size(), once.size());
    for (std::size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(once[i].path, again[i].path);
        // Compares inside EXPECT_TRUE so that a difference reports the path and not two complete
        // files.
        EXPECT_TRUE(once[i].text == again[i].text) << once[i].path << " differs between runs";
        // Demands identical text, so a level edited by hand fails here even if it passes the
        // soundness checks.
        EXPECT_TRUE(testing_support::FileText(kLevels / once[i].path) == once[i].text)
            << once[i].path << " is not what the generator writes; run the levels target";
    }
}

}  // namespace
}  // namespace level_files_test
