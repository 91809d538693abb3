// Progress records laid out in ways other writers may choose: the reader goes by member names and
// record kinds, not by where an object happens to be written.
#include <gtest/gtest.h>

#include <functional>

#include "nrbf/stream_bytes.h"
#include "progress_test_support.h"

namespace {

using Entries = core::UserData::LevelEntries;
using nrbf_testing::Bytes;

core::UserData Decode(const Bytes& bytes) {
    return core::DecodeUserData(platform::nrbf::ReadStream(bytes.data));
}

TEST(ProgressArrangements, DictionaryInPlacePairsByForwardReference) {
    Bytes b;
    // The class record below names this library by its id, 2, so the library has to be declared
    // first.
    b.Header(1).U8(12).I32(2).Str("SomeGame");
    // Root of an untyped class record, the dictionary written in place inside it.
    b.U8(3).I32(1).Str("Game.UserData").I32(1).Str("unlockedLevels").I32(2);
    b.SystemClass(3, "Dict", {"Version", "Comparer", "HashSize", "KeyValuePairs"});
    // Values follow the order of the member names: Version 2, a null Comparer, HashSize 3. The
    // array on the next line is the fourth, KeyValuePairs.
    b.U8(8).U8(8).I32(2).U8(10).U8(8).U8(8).I32(3);
    b.U8(16).I32(4).I32(2).Ref(-10).Ref(-11);  // pairs referred to before they are written
    b.SystemClass(-10, "Pair", {"key", "value"}).String(20, "Home").Ref(30);
    // The second pair borrows the layout of object -10, so it carries no member names, only its
    // own id and two values.
    b.U8(1).I32(-11).I32(-10).String(21, "Farm").Ref(30);  // both themes share one array
    // Both pairs referred to array 30 before this point, so the reader can resolve them only after
    // the whole stream is read.
    b.Int32Array(30, {0, 1, 0, 0, 0, 0, 0, 0, 0}).End();

    const auto data = Decode(b);
    ASSERT_EQ(data.unlockedLevels.size(), 2u);
    EXPECT_EQ(data.unlockedLevels.at("Home"), (Entries{0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(data.unlockedLevels.at("Farm"), (Entries{0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ProgressArrangements, DictionaryWithoutKeyValuePairsHoldsNoThemes) {
    Bytes b;
    // A bare "UserData" is accepted as the root here, as is "Game.UserData" in the test above.
    b.Header(1).SystemClass(1, "UserData", {"unlockedLevels"}).Ref(2);
    b.SystemClass(2, "Dict", {"Version", "HashSize"}).U8(8).U8(8).I32(0).U8(8).U8(8).I32(0).End();
    EXPECT_TRUE(Decode(b).unlockedLevels.empty());
}

struct BadRecord {
    const char* name;
    Bytes bytes;
    // Makes GoogleTest print the case name in failures instead of a dump of the object's raw
    // bytes.
    friend void PrintTo(const BadRecord& r, std::ostream* os) { *os << r.name; }
};

// Writes a sound record up to the values of a single pair. The callback must add exactly two
// values, key then value, and use ids other than 1, 2, 3 and -4, which are taken.
Bytes WithPair(const std::function<void(Bytes&)>& pair) {
    Bytes b;
    b.Header(1).SystemClass(1, "UserData", {"unlockedLevels"}).Ref(2);
    b.SystemClass(2, "Dict", {"KeyValuePairs"}).U8(16).I32(3).I32(1);
    b.SystemClass(-4, "Pair", {"key", "value"});
    pair(b);
    return b.End();
}

class ProgressBadRecord : public ::testing::TestWithParam<BadRecord> {};

TEST_P(ProgressBadRecord, IsRejected) {
    EXPECT_THROW(Decode(GetParam().bytes), platform::nrbf::FormatError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBadRecord,
    ::testing::Values(
        BadRecord{"RootNotUserData",
                  Bytes().Header(1).SystemClass(1, "Other", {"unlockedLevels"}).U8(10).End()},
        BadRecord{"NoLevelsMember", Bytes().Header(1).SystemClass(1, "UserData", {"x"}).U8(10).End()},
        BadRecord{"ShortArray", WithPair([](Bytes& b) {
                      // Three values, where a theme needs nine.
                      b.String(5, "Yard").Int32Array(6, {1, 0, 0});
                  })},
        BadRecord{"NullKey", WithPair([](Bytes& b) {
                      b.U8(10).Int32Array(6, {1, 0, 0, 0, 0, 0, 0, 0, 0});
                  })},
        BadRecord{"StringForArray", WithPair([](Bytes& b) { b.String(5, "Yard").String(6, "nine"); })},
        BadRecord{"DuplicateTheme",
                  [] {
                      Bytes b;
                      b.Header(1).SystemClass(1, "UserData", {"unlockedLevels"}).Ref(2);
                      b.SystemClass(2, "Dict", {"KeyValuePairs"}).U8(16).I32(3).I32(2);
                      // Sharing array 7 is allowed, as the first test shows, so what makes this
                      // record bad is that both pairs use string 5 as their key.
                      b.SystemClass(-4, "Pair", {"key", "value"}).String(5, "Yard").Ref(7);
                      b.U8(1).I32(-6).I32(-4).Ref(5).Ref(7);
                      return b.Int32Array(7, {1, 0, 0, 0, 0, 0, 0, 0, 0}).End();
                  }()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
