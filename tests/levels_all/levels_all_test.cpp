// Every driving level, as the executable assembles the game, driven by the autopilot from the start
// point to the finish line without drawing: each must be finishable, in reasonable time, without the
// car getting stuck or tipping over for good.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "autopilot_drive.h"
#include "levels/scene/level_scene.h"

namespace levels_all_test {
namespace {

std::vector<std::string> LevelNames() {
    std::vector<std::string> names;
    for (std::string_view theme : levels::kLevelThemes) {
        for (int n = 1; n <= levels::kLevelsPerTheme; ++n)
            names.push_back(std::string(theme) + "Level" + std::to_string(n));
    }
    return names;
}

void AppendToReport(const std::string& line) {
    std::FILE* report = std::fopen(LEVELS_ALL_REPORT, "a");
    if (!report) return;
    std::fputs(line.c_str(), report);
    std::fclose(report);
}

class EveryLevel : public testing::TestWithParam<std::string> {
  protected:
    AutopilotedGame game_;
};

TEST_P(EveryLevel, TheAutopilotDrivesItToTheFinish) {
    const std::string& scene = GetParam();
    const DriveOutcome drive = game_.DriveToFinish(scene);
    ASSERT_TRUE(drive.finished) << drive.failure;
    EXPECT_LE(drive.seconds, kLongestDriveSeconds);

    // The coins are counted when the completed panel shows, once the celebration is over.
    EXPECT_TRUE(game_.WaitForCompletedPanel()) << scene;
    const levels::AutopilotRecord& record = game_.autopilots().records().back();

    char line[160];
    std::snprintf(line, sizeof line, "%s %.1f s %d coins (tilted at most %.0f degrees)\n", scene.c_str(),
                  drive.seconds, record.coins, drive.steepestTilt);
    std::fputs(line, stdout);
    AppendToReport(line);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(LevelNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace levels_all_test
