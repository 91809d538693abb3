// Files written by .NET's own BinaryFormatter (tests/progress/dotnet/userdata_tool.cs, "write").
#include <gtest/gtest.h>

#include "progress_test_support.h"

namespace {

using Entries = core::UserData::LevelEntries;
using progress_testing::Fixture;
using progress_testing::ReadRecord;

TEST(DotnetFixtures, OneTheme) {
    const auto data = ReadRecord(Fixture("beach_level1.dat"));
    ASSERT_EQ(data.unlockedLevels.size(), 1u);
    EXPECT_EQ(data.unlockedLevels.at("Beach"), (Entries{1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(DotnetFixtures, SevenThemesWithClassWithIdPairs) {
    const auto data = ReadRecord(Fixture("seven_themes.dat"));
    // Home is all zeros yet still expected: a theme with nothing unlocked must stay in the map and
    // not be dropped.
    const std::map<std::string, Entries> expected = {
        {"KidsRoom", {1, 1, 1, 1, 1, 1, 1, 1, 1}}, {"Beach", {1, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"Yard", {0, 0, 0, 0, 0, 0, 0, 0, 1}},     {"Streets", {1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"Home", {0, 0, 0, 0, 0, 0, 0, 0, 0}},     {"Farm", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"Park", {0, 1, 0, 1, 0, 1, 0, 1, 0}},
    };
    // Comparing whole maps also catches a theme that is missing or should not be there.
    EXPECT_EQ(data.unlockedLevels, expected);
}

TEST(DotnetFixtures, AnArraySharedByTwoThemes) {
    const auto data = ReadRecord(Fixture("shared_array.dat"));
    ASSERT_EQ(data.unlockedLevels.size(), 2u);
    EXPECT_EQ(data.unlockedLevels.at("Farm"), (Entries{1, 1, 0, 0, 0, 0, 0, 0, 0}));
    // The file holds the array once, so the second theme must receive its full content even though
    // the first has already used it.
    EXPECT_EQ(data.unlockedLevels.at("Park"), data.unlockedLevels.at("Farm"));
}

TEST(DotnetFixtures, DictionariesWithoutPairsHoldNoThemes) {
    // "empty" never held an entry, so .NET wrote no KeyValuePairs member; "cleared" has an empty array.
    for (const char* name : {"empty.dat", "cleared.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ReadRecord(Fixture(name)).unlockedLevels.empty());
    }
    // Looks at the raw stream to prove that this fixture really lacks the member. Otherwise the
    // loop above could pass without ever covering that case.
    const auto stream = platform::nrbf::ReadStream(platform::ReadWholeFile(Fixture("empty.dat")));
    const auto* dictionary = stream.ResolveClass(
        *std::get<platform::nrbf::ClassObject>(stream.Root()->body).Member("unlockedLevels"));
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->Member("KeyValuePairs"), nullptr);
}

TEST(DotnetFixtures, ARootOfAnotherTypeIsRejected) {
    EXPECT_THROW(ReadRecord(Fixture("other_root.dat")), platform::nrbf::FormatError);
}

// Our writer lays out the graph exactly as .NET does; only the library record, which names the
// program that wrote the file, differs.
TEST(DotnetFixtures, TheGameWritesWhatDotnetWrites) {
    // Must hold the same data as beach_level1.dat, or the byte comparison below means nothing.
    core::UserData data;
    data.unlockedLevels["Beach"] = Entries{1, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<std::uint8_t> ours = core::EncodeUserData(data);
    const std::vector<std::uint8_t> theirs = platform::ReadWholeFile(Fixture("beach_level1.dat"));

    // Header (17 bytes), then the library record: type, id, length-prefixed name.
    auto afterLibrary = [](const std::vector<std::uint8_t>& bytes) {
        EXPECT_EQ(bytes.at(17), 12);
        // The type byte and four id bytes take offsets 17 to 21, which puts the name's length at
        // 22 and the name at 23. With a name of 8 bytes the rest starts at 17 + 5 + 1 + 8 = 31. A
        // single length byte is enough only for names shorter than 128 bytes.
        return std::vector<std::uint8_t>(bytes.begin() + 17 + 5 + 1 + bytes.at(22), bytes.end());
    };
    EXPECT_TRUE(std::equal(ours.begin(), ours.begin() + 17, theirs.begin()));
    EXPECT_EQ(afterLibrary(ours), afterLibrary(theirs));
}

TEST(DotnetFixtures, EncodingThenDecodingKeepsEveryTheme) {
    core::UserData data;
    data.unlockedLevels["KidsRoom"] = Entries{1, 1, 1, 1, 1, 1, 1, 1, 1};
    data.unlockedLevels["Park"] = Entries{0, 0, 0, 0, 0, 0, 0, 0, 1};
    // String lengths in the stream count UTF-8 bytes, not characters. This key has 7 characters
    // but 11 bytes, so mixing the two up would cut it short or misplace what follows.
    data.unlockedLevels["Ünïcödé"] = Entries{1};
    const auto again = core::DecodeUserData(platform::nrbf::ReadStream(core::EncodeUserData(data)));
    EXPECT_EQ(again.unlockedLevels, data.unlockedLevels);
    // A record with no themes must also survive the round trip, without an error on reading.
    EXPECT_TRUE(
        core::DecodeUserData(platform::nrbf::ReadStream(core::EncodeUserData({}))).unlockedLevels.empty());
}

}  // namespace
