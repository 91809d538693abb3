/*
 * Checks the player's progress record through its whole life: creation, unlocking, saving and
 * loading. Tests create a record, change it through the static calls, then compare the installed
 * instance with the file decoded from disk. Unlocking saves at once, while loading is a separate
 * step that replaces the installed record only if the file can be read. The later tests feed in
 * damaged, blocked or overlong files and check that memory survives and one log line names the
 * file.
 */
#include "core/progress/user_data.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/progress/serializer.h"
#include "progress_test_support.h"
#include "support/log_recorder.h"

namespace {

using core::UserData;
using Entries = UserData::LevelEntries;

class UserDataTest : public progress_testing::FreshRun {};

TEST_F(UserDataTest, FreshInstallReadsZeroEverywhereAndHasNoFile) {
    // The recorder has to exist before Create, or the creation message would be missed.
    testing_support::LogRecorder log;
    UserData::Create();
    UserData::LoadConfiguration();
    for (const char* theme : {"KidsRoom", "Beach", "Yard", "Streets", "Home", "Farm", "Park"}) {
        EXPECT_EQ(UserData::GetNextAvailableLevel(theme), 0) << theme;
        for (int level = 0; level < 9; ++level) EXPECT_EQ(UserData::GetLevelStatus(theme, level), 0);
    }
    // A missing file is a normal first start: loading neither creates it nor logs an error.
    EXPECT_FALSE(std::filesystem::exists(ProgressFile()));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"UserData Instance created"});
}

TEST_F(UserDataTest, OnlyTheFirstCreationInstallsAndLogs) {
    testing_support::LogRecorder log;
    const auto first = UserData::Create();
    EXPECT_EQ(UserData::instance, first);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"UserData Instance created"});
    log.Clear();

    UserData::UnlockLevel("Beach", 0);
    const auto second = UserData::Create();
    // A second Create still returns a record of its own, but the installed one stays, with the
    // level unlocked in between.
    EXPECT_NE(second, first);
    EXPECT_EQ(UserData::instance, first);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(UserData::GetLevelStatus("Beach", 0), 1);
}

TEST_F(UserDataTest, FirstLevelOfBeachWritesOnePair) {
    UserData::Create();
    UserData::UnlockLevel("Beach", 0);
    const auto stored = progress_testing::ReadRecord(ProgressFile());
    ASSERT_EQ(stored.unlockedLevels.size(), 1u);
    EXPECT_EQ(stored.unlockedLevels.at("Beach"), (Entries{1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(UserDataTest, LevelsOneThenThreeGiveNextAvailableThree) {
    UserData::Create();
    UserData::UnlockLevel("Yard", 0);
    UserData::UnlockLevel("Yard", 2);
    EXPECT_EQ(UserData::instance->unlockedLevels.at("Yard"), (Entries{1, 0, 1, 0, 0, 0, 0, 0, 0}));
    // The next level is one past the highest unlocked index, not the first gap: with indexes 0 and
    // 2 set the answer is 3, although index 1 is still locked.
    EXPECT_EQ(UserData::GetNextAvailableLevel("Yard"), 3);
    EXPECT_EQ(UserData::GetLevelStatus("Yard", 1), 0);
    EXPECT_EQ(progress_testing::ReadRecord(ProgressFile()).unlockedLevels.at("Yard"),
              (Entries{1, 0, 1, 0, 0, 0, 0, 0, 0}));
    // Another theme is untouched.
    EXPECT_EQ(UserData::GetNextAvailableLevel("Beach"), 0);
}

TEST_F(UserDataTest, NextAvailableCountsOnlyEntriesThatAreExactlyOne) {
    UserData::Create();
    UserData::instance->unlockedLevels["Farm"] = Entries{1, 2, 0, 0, 0, 0, 0, 0, 0};
    // The 2 at index 1 does not count as unlocked, so the highest entry equal to 1 is at index 0
    // and the answer is 1.
    EXPECT_EQ(UserData::GetNextAvailableLevel("Farm"), 1);
    UserData::instance->unlockedLevels["Park"] = Entries{};
    EXPECT_EQ(UserData::GetNextAvailableLevel("Park"), 0);
    UserData::instance->unlockedLevels["Home"] = Entries{0, 0, 0, 0, 0, 0, 0, 0, 1};
    // With the last level unlocked the result is 9, one past the last valid index, so callers must
    // not use it as an index unchecked.
    EXPECT_EQ(UserData::GetNextAvailableLevel("Home"), 9);
}

TEST_F(UserDataTest, TheSameLevelTwiceWritesAgainAndChangesNothing) {
    UserData::Create();
    UserData::UnlockLevel("Farm", 4);
    const auto before = platform::ReadWholeFile(ProgressFile());
    // Removing the file makes the second write visible; the file left by the first call would
    // otherwise pass the checks below.
    std::filesystem::remove(ProgressFile());
    UserData::UnlockLevel("Farm", 4);
    ASSERT_TRUE(std::filesystem::exists(ProgressFile()));
    EXPECT_EQ(platform::ReadWholeFile(ProgressFile()), before);
    EXPECT_EQ(UserData::instance->unlockedLevels.at("Farm"), (Entries{0, 0, 0, 0, 1, 0, 0, 0, 0}));
}

TEST_F(UserDataTest, LoadReplacesTheRecordInMemoryWithTheFile) {
    UserData::Create();
    UserData::UnlockLevel("Beach", 0);
    // Forgets the record in memory, so that the file is the only place the level can come back
    // from.
    UserData::ResetForTests();
    UserData::Create();
    // Create alone does not read the file; only LoadConfiguration does.
    EXPECT_EQ(UserData::GetLevelStatus("Beach", 0), 0);
    UserData::LoadConfiguration();
    EXPECT_EQ(UserData::GetLevelStatus("Beach", 0), 1);

    // The file wins over an entry only held in memory.
    UserData::instance->unlockedLevels["Park"][3] = 1;
    UserData::LoadConfiguration();
    EXPECT_EQ(UserData::GetLevelStatus("Park", 3), 0);
}

TEST_F(UserDataTest, LevelNumbersOutsideTheThemeChangeNothing) {
    UserData::Create();
    // The valid range is 0 to 8, and these are the nearest numbers outside it. They are refused
    // before a theme entry is made and before anything is saved, so both the map and the folder
    // stay empty.
    UserData::UnlockLevel("Beach", 9);
    UserData::UnlockLevel("Beach", -1);
    EXPECT_TRUE(UserData::instance->unlockedLevels.empty());
    EXPECT_FALSE(std::filesystem::exists(ProgressFile()));
    EXPECT_EQ(UserData::GetLevelStatus("Beach", 9), 0);
}

TEST_F(UserDataTest, AWriteErrorReachesTheCallerAndMemoryKeepsTheEntry) {
    UserData::Create();
    // A folder where the file should be makes the rename fail.
    std::filesystem::create_directories(ProgressFile() / "blocker");
    // The entry is set in memory before the save starts, so it stays set for this run even though
    // the exception reaches the caller.
    EXPECT_THROW(UserData::UnlockLevel("Home", 1), std::system_error);
    EXPECT_EQ(UserData::GetLevelStatus("Home", 1), 1);
}

TEST_F(UserDataTest, SavingWithoutADataFolderThrowsInsteadOfWritingAtTheRoot) {
    // An empty path stands for no data folder; joining the file name to it must not end in a write
    // at the root. TearDown puts the earlier path back.
    platform::SetPersistentDataPath({});
    UserData::Create();
    EXPECT_THROW(UserData::UnlockLevel("Beach", 0), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists("/UserData.dat"));
}

struct BadFile {
    const char* name;
    std::string bytes;
    // GoogleTest finds this function by argument lookup and prints the short name instead of the
    // file's raw bytes.
    friend void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }
};

class UnreadableFileTest : public UserDataTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableFileTest, LogsTheErrorAndKeepsTheRecordInMemory) {
    UserData::Create();
    UserData::instance->unlockedLevels["Streets"][0] = 1;
    {
        // The inner block closes the stream, which flushes the bytes to disk before
        // LoadConfiguration opens the file.
        std::ofstream out(ProgressFile(), std::ios::binary);
        out << GetParam().bytes;
    }
    // Recording starts after Create, so the one line expected below can only come from the load.
    testing_support::LogRecorder log;
    const auto kept = UserData::instance;
    UserData::LoadConfiguration();
    // The very same object must stay installed: a failed load may neither swap it nor clear its
    // entries.
    EXPECT_EQ(UserData::instance, kept);
    EXPECT_EQ(UserData::GetLevelStatus("Streets", 0), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(ProgressFile().string()), std::string::npos) << log.lines()[0];
    // More than ten characters beyond the path are required, so a line holding little but the path
    // fails.
    EXPECT_GT(log.lines()[0].size(), ProgressFile().string().size() + 10) << "no message: " << log.lines()[0];
}

std::string FixtureBytes(const char* name) {
    const auto bytes = platform::ReadWholeFile(progress_testing::Fixture(name));
    return {bytes.begin(), bytes.end()};
}

// The cuts at 1200, 1760 and 1764 are byte offsets into beach_level1.dat, so a changed fixture
// needs them chosen again.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    ::testing::Values(BadFile{"ZeroLength", ""}, BadFile{"Garbage", "this is not a progress file at all"},
                      BadFile{"Truncated", FixtureBytes("beach_level1.dat").substr(0, 1200)},
                      BadFile{"TruncatedInsideLevels", FixtureBytes("beach_level1.dat").substr(0, 1760)},
                      BadFile{"NoEndRecord", FixtureBytes("beach_level1.dat").substr(0, 1764)},
                      BadFile{"OtherRoot", FixtureBytes("other_root.dat")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataTest, AFileThatCannotBeOpenedIsLoggedLikeADamagedOne) {
    UserData::Create();
    // A folder in the file's place exists but cannot be read as a file, which takes the load past
    // the missing-file case into the error case.
    std::filesystem::create_directories(ProgressFile());
    testing_support::LogRecorder log;
    UserData::LoadConfiguration();
    EXPECT_EQ(log.Matching(ProgressFile().string()).size(), 1u);
}

TEST_F(UserDataTest, BytesAfterTheEndRecordAreIgnored) {
    // The explicit length of 24 is needed because the text starts with a zero byte; without it the
    // string would end there and add nothing.
    std::string bytes = FixtureBytes("beach_level1.dat") + std::string("\x00\xff garbage after the end", 24);
    {
        std::ofstream out(ProgressFile(), std::ios::binary);
        out << bytes;
    }
    UserData::Create();
    UserData::LoadConfiguration();
    EXPECT_EQ(UserData::GetLevelStatus("Beach", 0), 1);
}

}  // namespace
