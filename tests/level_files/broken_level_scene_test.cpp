// A level whose files are missing or malformed, started in the real game: one log line naming the
// file and what is wrong, nothing of the level built, and back to the level select.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/progress/user_data.h"
#include "level_checks.h"
#include "platform/base/paths.h"
#include "platform/scene/engine.h"
#include "temp_dir.h"
#include "test_engine.h"

namespace level_files_test {
namespace {

// The build must define HILLHOP_ASSET_DIR. The good files are read from here, while the spoiled
// copies are written elsewhere.
const std::filesystem::path kAssets = HILLHOP_ASSET_DIR;

// One fault, described as an edit to good files. `spoil` changes parsed copies of a working level
// and theme, so each case differs from them in one respect only. With `writeTheme` false the theme
// file is not created at all.
struct BrokenFiles {
    const char* what;
    std::function<void(nlohmann::json& level, nlohmann::json& theme)> spoil;
    bool writeTheme;
    const char* line;  // the log line starts with this; the file it names is in the first quotes
};

// Neighbouring cases separate checks that are easy to confuse. Level 12 breaks the range 1 to 9,
// while 4 is within it but disagrees with the 3 in the file's name. 1e7 is a finite number and is
// still refused, so that check limits size as well.
const BrokenFiles kCases[] = {
    {"missing field", [](auto& level, auto&) { level.erase("finish"); }, true,
     "Level file \"KidsRoomLevel3.json\": field \"finish\" is missing"},
    {"wrong type", [](auto& level, auto&) { level["ground"] = "flat"; }, true,
     "Level file \"KidsRoomLevel3.json\": field \"ground\" must be a list of [x, y] points"},
    {"bad number", [](auto& level, auto&) { level["finish"] = 1e7; }, true,
     "Level file \"KidsRoomLevel3.json\": field \"finish\" must be a finite number of units"},
    {"level out of range", [](auto& level, auto&) { level["level"] = 12; }, true,
     "Level file \"KidsRoomLevel3.json\": field \"level\" must be a whole number from 1 to 9"},
    {"another level's number", [](auto& level, auto&) { level["level"] = 4; }, true,
     "Level file \"KidsRoomLevel3.json\": field \"level\" must be 3"},
    {"another theme", [](auto& level, auto&) { level["theme"] = "Beach"; }, true,
     "Level file \"KidsRoomLevel3.json\": field \"theme\" must be \"KidsRoom\""},
    {"wrong bone tag", [](auto& level, auto&) { level["bones"][0]["tag"] = "Coin5"; }, true,
     "Level file \"KidsRoomLevel3.json\": field \"bones.tag\" must be \"Coin1\", \"Coin2\" or \"Coin10\""},
    {"prop the theme lacks",
     [](auto& level, auto&) {
         // Each inner pair starts with a string, so nlohmann::json reads the braces as one object
         // and not as a list of lists.
         level["props"].push_back({{"kind", "Obstacle"}, {"sprite", "Sofa"}, {"x", 40}});
     },
     true,
     "Level file \"KidsRoomLevel3.json\": field \"props.sprite\" names \"Sofa\", which the theme does not "
     "have"},
    {"theme colour", [](auto&, auto& theme) { theme["sky"] = "blue"; }, true,
     "Theme file \"KidsRoom.json\": field \"sky\" must be a colour \"#rrggbb\""},
    {"theme missing", [](auto&, auto&) {}, false, "Theme file \"KidsRoom.json\": missing or unreadable"},
};

// Replaces whatever the file held. The stream closes on return, so the text is complete on disk
// before the engine loads it.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The game's assets, with a levels folder holding only the files one case writes.
class BrokenLevelScene : public testing::TestWithParam<BrokenFiles> {
  protected:
    // Links every top-level asset entry except `levels` into the temporary folder and makes a real
    // `levels` folder there, so writing a spoiled file leaves the real assets alone. The asset
    // path is switched before the game is installed, so that anything read from then on comes from
    // this folder.
    BrokenLevelScene() {
        for (const auto& entry : std::filesystem::directory_iterator(kAssets)) {
            if (entry.path().filename() != "levels") {
                std::filesystem::create_directory_symlink(entry.path(),
                                                          assets_.path() / entry.path().filename());
            }
        }
        std::filesystem::create_directories(assets_.path() / "levels" / "themes");
        platform::SetAssetPath(assets_.path());
        core::UserData::ResetForTests();
        app::InstallGame(engine());
        app::AddEngineSystems(engine(), {.draw = false, .audio = "silent"});
    }
    // The asset path and the user data are set through calls that belong to no object and would
    // outlast the test, so both are put back. This body runs before the members are destroyed, so
    // the path has left the temporary folder by the time `assets_` goes.
    ~BrokenLevelScene() override {
        core::UserData::ResetForTests();
        platform::SetAssetPath(kAssets);
    }

    platform::Engine& engine() { return test_.engine(); }

    testing_support::TestEngine test_;
    testing_support::TempDir assets_;
};

TEST_P(BrokenLevelScene, LogsOneLineAndGoesBackToTheLevelSelect) {
    const BrokenFiles& broken = GetParam();
    nlohmann::json level = ReadJson(kAssets / "levels" / "KidsRoomLevel3.json");
    nlohmann::json theme = ReadJson(kAssets / "levels" / "themes" / "KidsRoom.json");
    // ReadJson gives a discarded value instead of throwing, so a failed read has to be caught
    // here, before `spoil` indexes into it.
    ASSERT_FALSE(level.is_discarded() || theme.is_discarded());
    broken.spoil(level, theme);
    Write(assets_.path() / "levels" / "KidsRoomLevel3.json", level.dump());
    if (broken.writeTheme) Write(assets_.path() / "levels" / "themes" / "KidsRoom.json", theme.dump());

    // Loading reports success even though the level is unusable; the fault shows only in the empty
    // scene and the log.
    ASSERT_TRUE(engine().LoadSceneNow("KidsRoomLevel3"));
    // Checked before any frame is stepped, as the level select may add objects of its own.
    EXPECT_EQ(engine().objectCount(), 0u) << "nothing of the level is built";
    test_.StepFrames(2);

    EXPECT_EQ(engine().sceneName(), "LevelSelect");
    const std::string expected = broken.line;
    // Cuts the file name out of the expected line. For a level case the first quote is at index
    // 11, so the name starts at 12 and runs up to the next quote, giving KidsRoomLevel3.json.
    const std::size_t nameStart = expected.find('"') + 1;
    const std::string file = expected.substr(nameStart, expected.find('"', nameStart) - nameStart);
    // Searches by file name and not by the whole expected line, so a second, differently worded
    // message about the same file also breaks the count of one.
    const std::vector<std::string> lines = test_.log().Matching(file);
    ASSERT_EQ(lines.size(), 1u) << broken.what;
    // rfind with position 0 can match only at the start, so this is a prefix test and the line may
    // go on after it.
    EXPECT_EQ(lines[0].rfind(broken.line, 0), 0u) << lines[0];
}

// gtest takes only letters, digits and underscores in the suffix, so "another level's number"
// becomes another_level_s_number. The descriptions must stay distinct once changed this way.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenLevelScene, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BrokenFiles>& info) {
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 if (c == ' ' || c == '\'') c = '_';
                             }
                             return name;
                         });

// A plain TEST_F on the parameterised fixture, so GetParam() must not be called in it.
TEST_F(BrokenLevelScene, TextThatIsNotJsonNamesTheFile) {
    // The text ends after a comma and cannot parse. No theme file is written either, yet one line
    // about the level is all that may be logged for it.
    Write(assets_.path() / "levels" / "KidsRoomLevel3.json", "{\"theme\": \"KidsRoom\", ");
    ASSERT_TRUE(engine().LoadSceneNow("KidsRoomLevel3"));
    test_.StepFrames(2);

    EXPECT_EQ(engine().sceneName(), "LevelSelect");
    const std::vector<std::string> lines = test_.log().Matching("KidsRoomLevel3.json");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Level file \"KidsRoomLevel3.json\": ", 0), 0u) << lines[0];
}

}  // namespace
}  // namespace level_files_test
