// The daily spin through the executable, as a headless --autopilot run plays it from a fresh data
// folder: the wheel turns, the ride drives the prize through its level and leaves for the car select
// with nothing recorded and the chosen car kept; the wheel then waits.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "core/progress/user_data.h"
#include "game_run.h"
#include "platform/store/settings_store.h"

namespace {

std::string RunWheel(const std::filesystem::path& data, const std::string& bound) {
    // A small picture keeps the drawing cheap; the seed fixes the prize and the ride, and 150 s are
    // enough for the spin, the longest level and its celebration.
    return testing_support::RunHeadless(HILLHOP_EXECUTABLE, data,
                                        "--size 480x360 --seed 5 --scene DailySpin --autopilot " + bound);
}

TEST(DailySpinRide, OneRunGoesFromTheWheelThroughTheRideToTheCarSelect) {
    testing_support::TempDir work;
    const auto data = testing_support::MakeDataFolder(work, {{"SelectedCar", 6}});

    const std::string report = RunWheel(data, "--seconds 150");
    std::smatch won;
    ASSERT_TRUE(
        std::regex_search(report, won,
                          std::regex("DailySpin won the ([A-Za-z]+) for a ride to (Beach|Yard|Streets|"
                                     "Home|Farm|Park)Level([1-9])")))
        << report;
    const std::string prize = won[1];
    const std::string level = std::string(won[2]) + "Level" + std::string(won[3]);
    EXPECT_TRUE(std::regex_search(
        report, std::regex(level + " finished in [0-9.]+ s with [0-9]+ coins on a ride in the " + prize)))
        << report;

    {
        platform::SettingsStore settings(data);
        EXPECT_EQ(settings.GetString("OldCarSelected"), prize);
        EXPECT_EQ(settings.GetInt("SpinWheelUsed", -1), 0) << "the car select ends the ride";
        EXPECT_EQ(settings.GetInt("SelectedCar", 0), 6);
        EXPECT_TRUE(settings.HasKey("SpinWheelDate"));
    }
    EXPECT_FALSE(std::filesystem::exists(data / "UserData.dat")) << "the ride recorded progress";

    EXPECT_NE(RunWheel(data, "--frames 5").find("DailySpin is waiting"), std::string::npos);
}

}  // namespace
