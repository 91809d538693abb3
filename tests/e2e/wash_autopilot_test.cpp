// The car wash started straight from the command line and washed by the autopilot: one whole wash
// banks exactly 35 coins beside the saved ones, and the scene comes back with another car.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "game_run.h"
#include "platform/store/settings_store.h"

namespace {

TEST(WashAutopilot, AHeadlessRunWashesOneCarAndTheNextVisitBringsAnother) {
    testing_support::TempDir work;
    const auto data = testing_support::MakeDataFolder(work, {{"CoinCount", 40}});
    // A small picture keeps the drawing cheap; 240 s hold the wash, its finale and the next car.
    const std::string report = testing_support::RunHeadless(
        HILLHOP_EXECUTABLE, data, "--size 320x240 --scene WashingScene --autopilot --seconds 240");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        report, found,
        std::regex("WashingScene washed car ([0-9]+) in 7 of 7 steps with 35 coins; next came car ([0-9]+)")))
        << report;
    EXPECT_NE(found[1], found[2]);
    platform::SettingsStore settings(data);
    EXPECT_EQ(settings.GetInt("CoinCount", 0), 75);
    EXPECT_EQ(settings.GetInt("LastCarSpawned", -1) + 1, std::stoi(found[2]));
}

}  // namespace
