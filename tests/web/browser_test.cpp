// The browser build, played in a real browser: the page opens on the main menu, a desktop progress
// file copied into the page's store reads as on the desktop, a level reached by touch through the
// hub and finished is recorded beside it, and progress and coins survive a reload and a browser
// closed and opened again. Then every other kind of scene: the four minigames pay coins that a
// reload reads back, and the grown-ups' choices on the parents' page are stored
// (play_every_scene.py plays them and checks what only the page can show).
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <regex>
#include <string>

#include "core/progress/user_data.h"
#include "platform/base/paths.h"
#include "platform/store/settings_store.h"
#include "run_command.h"
#include "temp_dir.h"

namespace {

constexpr int kDriverSkipped = 77;

class BrowserPage : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(site / "index.html")) {
            GTEST_SKIP() << "no browser build in " << site << " (scripts/web --build makes one)";
        }
    }
    void TearDown() override { core::UserData::ResetForTests(); }

    // Runs a driver of tests/web on the page, with the given paths after it; its output is both streams.
    testing_support::CommandResult Drive(const char* script,
                                         std::initializer_list<std::filesystem::path> paths) {
        std::string command =
            "/usr/bin/python3 " +
            testing_support::ShellQuoted(std::filesystem::path(HILLHOP_WEB_TESTS) / script) + " " +
            testing_support::ShellQuoted(site);
        for (const auto& path : paths) {
            command += ' ';
            command += testing_support::ShellQuoted(path);
        }
        return testing_support::RunCommand(command + " 2>&1");
    }

    const std::filesystem::path site = HILLHOP_WEB_SITE;
};

TEST_F(BrowserPage, ALevelPlayedThroughTheHubIsKeptBesideDesktopProgressAcrossReloadAndReopen) {
    testing_support::TempDir work;
    // What a desktop game saved: the first beach level done.
    const auto desktop = work.path() / "desktop";
    std::filesystem::create_directories(desktop);
    platform::SetPersistentDataPath(desktop);
    core::UserData::ResetForTests();
    core::UserData::UnlockLevel("Beach", 0);
    core::UserData::ResetForTests();

    const auto out = work.path() / "browser";
    const auto run = Drive("drive_browser.py", {desktop / "UserData.dat", out});
    if (run.exitCode == kDriverSkipped) GTEST_SKIP() << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int coins = -1;
    for (const char* when : {"reload", "reopened"}) {
        SCOPED_TRACE(when);
        const auto stored = out / when;
        ASSERT_TRUE(std::filesystem::exists(stored / "UserData.dat"));
        platform::SetPersistentDataPath(stored);
        core::UserData::ResetForTests();
        core::UserData::LoadConfiguration();
        EXPECT_EQ(core::UserData::GetLevelStatus("KidsRoom", 0), 1);
        EXPECT_EQ(core::UserData::GetLevelStatus("Beach", 0), 1);
        EXPECT_EQ(core::UserData::GetLevelStatus("KidsRoom", 1), 0);
        const platform::SettingsStore settings(stored);
        const int storedCoins = settings.GetInt("CoinCount", 0);
        EXPECT_GT(storedCoins, 0);
        if (coins >= 0) {
            EXPECT_EQ(storedCoins, coins);
        }
        coins = storedCoins;
    }
}

TEST_F(BrowserPage, EveryMinigamePaysCoinsThatAReloadReadsBackAndTheParentsChoicesAreStored) {
    testing_support::TempDir work;
    const auto out = work.path() / "browser";
    const auto run = Drive("play_every_scene.py", {out});
    if (run.exitCode == kDriverSkipped) GTEST_SKIP() << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;

    for (const char* minigame : {"RaceScene", "RunScene", "WashingScene", "MemoryScene"}) {
        SCOPED_TRACE(minigame);
        ASSERT_TRUE(std::filesystem::exists(out / minigame / "settings.db"));
        const platform::SettingsStore settings(out / minigame);
        EXPECT_GT(settings.GetInt("CoinCount", 0), 0);
    }

    ASSERT_TRUE(std::filesystem::exists(out / "GrownUps" / "settings.db"));
    const platform::SettingsStore settings(out / "GrownUps");
    struct Stored {
        const char* key;
        int value;
    };
    for (const Stored& stored : {Stored{"MusicOn", 0}, Stored{"SoundEffectsOn", 0},
                                 Stored{"PlayTimeLimitMinutes", 15}, Stored{"MoreAppsClicks", 1}}) {
        EXPECT_EQ(settings.GetInt(stored.key, -1), stored.value) << stored.key;
    }
    EXPECT_NE(settings.GetString("OldCarSelected"), "") << "the wheel's prize";
    // Written in the German form, as the page's language writes dates.
    const std::string spun = settings.GetString("SpinWheelDate");
    EXPECT_TRUE(std::regex_match(spun, std::regex(R"([0-9]{2}\.[0-9]{2}\.[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2})")))
        << spun;
}

TEST_F(BrowserPage, TheTabletsAppPlaysOfflineTakesANewBuildWholeAsksToBeTurnedAndSaysWhenNothingLasts) {
    const auto run = Drive("tablet_app.py", {HILLHOP_WEB_SOURCES});
    if (run.exitCode == kDriverSkipped) GTEST_SKIP() << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
