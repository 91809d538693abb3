/*
 * Exercises SettingsStore against real SQLite files, each test in a temporary folder of its own.
 * Durability is shown by opening a second store on the same folder, since the first could answer
 * from memory. The failure tests cover three cases that the store must tell apart: a damaged file
 * is moved aside and replaced, a folder that cannot hold the database leads to values kept in
 * memory, and a locked database also leads to memory but its file is left alone. A LogRecorder has
 * to exist before the store is constructed, because these reports are checked straight after
 * construction.
 */
#include "platform/store/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>

#include "platform/files/atomic_file.h"
#include "support/log_recorder.h"
#include "support/temp_dir.h"

namespace {

using platform::SettingsStore;

TEST(SettingsStore, AbsentKeysGiveTheirDefaults) {
    testing_support::TempDir dir;
    SettingsStore store(dir.path());
    EXPECT_EQ(store.GetInt("CoinCount", 0), 0);
    // The default is -1 here so that a store answering 0 for every absent key would fail.
    EXPECT_EQ(store.GetInt("LastCarSpawned", -1), -1);
    EXPECT_EQ(store.GetString("SelectedTheme"), "");
    EXPECT_EQ(store.GetString("LastScene", "ThemeSelect"), "ThemeSelect");
    EXPECT_FALSE(store.HasKey("MoreAppsShuffle"));
}

// The inner scope destroys the first store, so the second can only read what reached the disk.
// CoinCount is set twice to show that the later value, 140, replaces 90 rather than standing
// beside it.
TEST(SettingsStore, ValuesSurviveReopening) {
    testing_support::TempDir dir;
    {
        SettingsStore store(dir.path());
        store.SetInt("CoinCount", 90);
        store.SetInt("CoinCount", 140);
        store.SetInt("LastCarSpawned", -7);
        store.SetString("SelectedTheme", "Beach");
        store.SetString("OldCarSelected", "");
    }
    SettingsStore store(dir.path());
    EXPECT_EQ(store.GetInt("CoinCount", 0), 140);
    EXPECT_EQ(store.GetInt("LastCarSpawned", 0), -7);
    EXPECT_EQ(store.GetString("SelectedTheme"), "Beach");
    EXPECT_TRUE(store.HasKey("OldCarSelected"));
    // An empty string is a stored value, not an absent key; the default "x" would show up here if
    // the two were confused.
    EXPECT_EQ(store.GetString("OldCarSelected", "x"), "");
}

TEST(SettingsStore, ASetIsDurableWhileTheStoreIsStillOpen) {
    testing_support::TempDir dir;
    SettingsStore writer(dir.path());
    writer.SetInt("CoinCount", 5);
    // The writer is still alive, so the 5 read here cannot depend on anything its destructor does.
    SettingsStore reader(dir.path());
    EXPECT_EQ(reader.GetInt("CoinCount", 0), 5);
}

TEST(SettingsStore, KeysAreCaseSensitive) {
    testing_support::TempDir dir;
    SettingsStore store(dir.path());
    store.SetInt("CoinCount", 3);
    EXPECT_FALSE(store.HasKey("coincount"));
    EXPECT_EQ(store.GetInt("COINCOUNT", 0), 0);
}

// Reading a key as the other kind gives the default, with no conversion: the string "12" does not
// read as the integer 12. HasKey is true for either kind.
TEST(SettingsStore, IntegersAndStringsAreDistinct) {
    testing_support::TempDir dir;
    SettingsStore store(dir.path());
    store.SetInt("A", 12);
    store.SetString("B", "12");
    EXPECT_EQ(store.GetString("A", "default"), "default");
    EXPECT_EQ(store.GetInt("B", -1), -1);
    EXPECT_TRUE(store.HasKey("A"));
    EXPECT_TRUE(store.HasKey("B"));
    // A key changes kind when set as the other kind.
    store.SetString("A", "now text");
    EXPECT_EQ(store.GetInt("A", -1), -1);
    EXPECT_EQ(store.GetString("A"), "now text");
}

TEST(SettingsStore, KeysAndValuesAreDataNotSql) {
    testing_support::TempDir dir;
    SettingsStore store(dir.path());
    const std::string hostile = "x'); DROP TABLE settings; --";
    store.SetString(hostile, hostile);
    // The explicit length of 10 keeps the whole key; without it the string would end at the NUL
    // and be just "nul". The checks below show that the store does not cut the key there either.
    store.SetString(std::string("nul\0inside", 10), "v");
    EXPECT_EQ(store.GetString(hostile), hostile);
    EXPECT_FALSE(store.HasKey("nul"));
    EXPECT_EQ(store.GetString(std::string("nul\0inside", 10)), "v");
    // Setting and reading another key shows that the settings table is still there after the
    // hostile text.
    store.SetInt("CoinCount", 1);
    EXPECT_EQ(store.GetInt("CoinCount", 0), 1);
}

TEST(SettingsStore, ExtremeIntegersRoundTrip) {
    testing_support::TempDir dir;
    SettingsStore store(dir.path());
    store.SetInt("Min", INT32_MIN);
    store.SetInt("Max", INT32_MAX);
    EXPECT_EQ(store.GetInt("Min", 0), INT32_MIN);
    EXPECT_EQ(store.GetInt("Max", 0), INT32_MAX);
}

// Ways a settings database can be found damaged: not a database at all, or one cut short.
struct Damage {
    // Becomes the last part of the test's name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
    // GoogleTest finds this by argument-dependent lookup and prints the name in its messages
    // instead of the object's raw bytes.
    friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

void WriteGarbage(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    // SQLite files begin with a fixed header text, so a file of nothing but Z is not taken for a
    // database.
    out << std::string(8192, 'Z');
}

// The values alone come to 300 × 200 = 60,000 bytes, far more than the 12,288 that are kept, so
// the header survives but later pages are lost. The inner scope closes the store before its file
// is cut.
void TruncateARealDatabase(const std::filesystem::path& file) {
    {
        SettingsStore store(file.parent_path());
        for (int i = 0; i < 300; ++i) store.SetString("Key" + std::to_string(i), std::string(200, 'v'));
    }
    std::filesystem::resize_file(file, 3 * 4096);
}

class DamagedStore : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsMovedAsideAndReportedAndTheStoreStartsEmpty) {
    testing_support::TempDir dir;
    const auto file = dir.path() / SettingsStore::kFileName;
    GetParam().apply(file);
    // Read before the store opens, because opening moves the file; the copy set aside is compared
    // with these bytes below.
    const auto damaged = platform::ReadWholeFile(file);

    // Created after the damage is done, so that lines logged by the store that
    // TruncateARealDatabase opens are not counted.
    testing_support::LogRecorder log;
    SettingsStore store(dir.path());

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(file.string()), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("damaged"), std::string::npos);
    EXPECT_EQ(store.GetInt("CoinCount", 0), 0);
    // The truncated database was written with a Key1, so its absence shows that the new store does
    // not carry over old entries.
    EXPECT_FALSE(store.HasKey("Key1"));

    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 tests for a prefix. SQLite's -wal and -shm companion files are
        // passed over, so that only the database itself is counted.
        if (name.rfind("settings.db.damaged-", 0) != 0 || name.find("-wal") != std::string::npos ||
            name.find("-shm") != std::string::npos) {
            continue;
        }
        ++aside;
        // Only the length is compared, 20 characters of prefix and 15 of suffix, so the digits
        // themselves may differ.
        EXPECT_EQ(name.size(), std::string("settings.db.damaged-20261223-101500").size()) << name;
        EXPECT_NE(log.lines()[0].find(name), std::string::npos) << log.lines()[0];
        EXPECT_EQ(platform::ReadWholeFile(entry.path()), damaged);
    }
    EXPECT_EQ(aside, 1);

    // The fresh database works and keeps its values.
    store.SetInt("CoinCount", 4);
    // A second store reads the value from disk, which rules out the in-memory fallback.
    SettingsStore reopened(dir.path());
    EXPECT_EQ(reopened.GetInt("CoinCount", 0), 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore,
                         ::testing::Values(Damage{"Garbage", WriteGarbage},
                                           Damage{"Truncated", TruncateARealDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStore, AFolderThatCannotHoldTheDatabaseKeepsValuesInMemory) {
    testing_support::TempDir dir;
    testing_support::LogRecorder log;
    // The parent folder exists but this one does not, and the single "in memory" line shows that
    // the store did not create it.
    SettingsStore store(dir.path() / "no-such-folder");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("in memory"), std::string::npos) << log.lines()[0];
    store.SetInt("CoinCount", 20);
    EXPECT_EQ(store.GetInt("CoinCount", 0), 20);
}

TEST(SettingsStore, ADatabaseHeldByAnotherProgramIsNotMovedAside) {
    testing_support::TempDir dir;
    { SettingsStore(dir.path()).SetInt("CoinCount", 7); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / SettingsStore::kFileName).c_str(), &other), SQLITE_OK);
    // In exclusive mode SQLite keeps its lock after the statement ends, so the update both changes
    // 7 to 8 and shuts other connections out until this one closes.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; UPDATE settings SET value = 8;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        testing_support::LogRecorder log;
        SettingsStore store(dir.path());
        EXPECT_EQ(log.Matching("damaged").size(), 0u);
        EXPECT_EQ(log.Matching("in memory").size(), 1u);
    }
    // Closing releases the lock, which the last check needs in order to open the database
    // normally.
    sqlite3_close(other);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
    }
    // Reading 8, the other connection's value, shows that the original file is still in place and
    // in use.
    EXPECT_EQ(SettingsStore(dir.path()).GetInt("CoinCount", 0), 8);
}

TEST(SettingsStore, AHealthyDatabaseIsNotReported) {
    testing_support::TempDir dir;
    { SettingsStore(dir.path()).SetInt("CoinCount", 1); }
    testing_support::LogRecorder log;
    SettingsStore store(dir.path());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
