// The run started straight from the command line and played by the autopilot reaches its completed
// panel, and the stored coins grow by exactly the reward its stars name.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "game_run.h"
#include "platform/store/settings_store.h"

namespace {

TEST(RunAutopilot, AHeadlessRunReachesThePanelAndBanksTheRewardOfItsStars) {
    testing_support::TempDir work;
    const auto data = testing_support::MakeDataFolder(work, {{"CoinCount", 95}});

    // About 70 s of driving and 11 s of panel; a small picture keeps the drawing cheap.
    const std::string report = testing_support::RunHeadless(
        HILLHOP_EXECUTABLE, data, "--size 480x360 --scene RunScene --autopilot --seed 3 --seconds 120");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        report, found, std::regex("RunScene finished in ([0-9.]+) s with ([1-3]) stars and ([0-9]+) coins")))
        << report;
    const float seconds = std::stof(found[1]);
    const int stars = std::stoi(found[2]);
    const int coins = std::stoi(found[3]);
    EXPECT_EQ(stars, seconds < 70.99f ? 3 : seconds < 90.99f ? 2 : 1);
    EXPECT_EQ(coins, stars == 3 ? 90 : stars == 2 ? 50 : 20);
    platform::SettingsStore settings(data);
    EXPECT_EQ(settings.GetInt("CoinCount", 0), 95 + coins);
}

}  // namespace
