// A level started straight from the command line and finished by the autopilot records itself
// under its own world, keeps what was saved before, and banks exactly the bones it collected.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/progress/user_data.h"
#include "game_run.h"
#include "platform/base/paths.h"
#include "platform/store/settings_store.h"

namespace {

TEST(DirectLevelStart, TheFinishIsRecordedUnderItsWorldBesideEarlierProgress) {
    testing_support::TempDir work;
    const auto data = testing_support::MakeDataFolder(work, {{"CoinCount", 95}});
    platform::SetPersistentDataPath(data);
    core::UserData::ResetForTests();
    core::UserData::UnlockLevel("Beach", 0);  // saved progress from an earlier day
    core::UserData::ResetForTests();
    // The world chosen last time in the menus.
    platform::SettingsStore(data).SetString("SelectedTheme", "Farm");

    // About 35 s of driving and the 14 s celebration; a small picture keeps the drawing cheap.
    const std::string report = testing_support::RunHeadless(
        HILLHOP_EXECUTABLE, data, "--size 480x360 --scene KidsRoomLevel1 --autopilot --seconds 70");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(report, found,
                                  std::regex("KidsRoomLevel1 finished in [0-9.]+ s with ([0-9]+) coins")))
        << report;
    const int collected = std::stoi(found[1]);
    EXPECT_GT(collected, 0);

    core::UserData::LoadConfiguration();
    EXPECT_EQ(core::UserData::GetLevelStatus("KidsRoom", 0), 1);
    EXPECT_EQ(core::UserData::GetLevelStatus("Beach", 0), 1);
    EXPECT_EQ(core::UserData::GetLevelStatus("Farm", 0), 0);
    core::UserData::ResetForTests();
    platform::SettingsStore settings(data);
    EXPECT_EQ(settings.GetInt("CoinCount", 0), 95 + collected);
    EXPECT_EQ(settings.GetString("SelectedTheme"), "KidsRoom");
}

}  // namespace
