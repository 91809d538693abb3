// The race played by the executable's autopilot to its podium, started directly and from the
// minigames page's race button: the reward it reports matches its place and is what was banked.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "game_run.h"
#include "platform/store/settings_store.h"
#include "run_command.h"

namespace {

struct RaceStart {
    const char* name;
    const char* scene;
    // Script lines (1920 × 1080 reference units, origin top-left) played before the race, or none.
    const char* script;
};

class RaceAutopilotRun : public ::testing::TestWithParam<RaceStart> {};

TEST_P(RaceAutopilotRun, TheRaceReachesThePodiumAndBanksItsPlacesReward) {
    const RaceStart start = GetParam();
    testing_support::TempDir work;
    const auto data = testing_support::MakeDataFolder(work, {{"CoinCount", 31}, {"SelectedCar", 6}});
    std::string arguments =
        "--size 480x360 --autopilot --scene " + std::string(start.scene) + " --seconds 120";
    if (*start.script) {
        const auto script = work.path() / "script.txt";
        std::ofstream(script) << start.script;
        arguments += " --script " + testing_support::ShellQuoted(script);
    }
    const std::string report = testing_support::RunHeadless(HILLHOP_EXECUTABLE, data, arguments);

    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        report, found, std::regex("autopilot: RaceScene finished in place ([123]) with ([0-9]+) coins")))
        << report;
    const int place = std::stoi(found[1]);
    const int coins = std::stoi(found[2]);
    const int rewards[] = {90, 50, 20};
    EXPECT_EQ(coins, rewards[place - 1]);
    platform::SettingsStore settings(data);
    EXPECT_EQ(settings.GetInt("CoinCount", 0), 31 + coins);
}

// The race button is the minigames page's top-left tile.
INSTANTIATE_TEST_SUITE_P(Starts, RaceAutopilotRun,
                         ::testing::Values(RaceStart{"Direct", "RaceScene", ""},
                                           RaceStart{"FromTheMinigamesPage", "MinigamesPage",
                                                     "at 1.0 tap 700 330\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
