// The memory game started straight from the command line and played by the autopilot: two minutes
// are enough to win a game, which pays exactly 50 coins into the stored balance, and to be dealt
// the next one.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "game_run.h"
#include "platform/store/settings_store.h"

namespace {

TEST(MemoryAutopilot, TwoMinutesWinAGameOfFiftyCoinsAndDealTheNext) {
    testing_support::TempDir work;
    const auto data = testing_support::MakeDataFolder(work, {{"CoinCount", 40}});
    // A small picture keeps the drawing cheap.
    const std::string report = testing_support::RunHeadless(
        HILLHOP_EXECUTABLE, data, "--size 480x360 --scene MemoryScene --autopilot --seconds 120 --seed 3");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        report, found,
        std::regex("MemoryScene found ([0-9]+) pairs, won ([0-9]+) of ([0-9]+) games, ([0-9]+) coins")))
        << report;
    const int won = std::stoi(found[2]);
    EXPECT_GE(won, 1);
    EXPECT_GT(std::stoi(found[3]), won) << "no new game was dealt after the last win";
    EXPECT_GE(std::stoi(found[1]), 6 * won);
    EXPECT_EQ(std::stoi(found[4]), 50 * won);
    platform::SettingsStore settings(data);
    EXPECT_EQ(settings.GetInt("CoinCount", 0), 40 + 50 * won);
}

}  // namespace
