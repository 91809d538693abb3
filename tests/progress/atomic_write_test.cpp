#include <gtest/gtest.h>

#include "core/progress/serializer.h"
#include "platform/files/atomic_file.h"
#include "progress_test_support.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(AtomicWrite, ReplacesTheFileAndLeavesNoTemporary) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "a.dat";
    platform::WriteFileAtomically(file, Bytes("first, longer content"));
    platform::WriteFileAtomically(file, Bytes("second"));
    EXPECT_EQ(platform::ReadWholeFile(file), Bytes("second"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(AtomicWrite, ErrorsReachTheCaller) {
    testing_support::TempDir dir;
    EXPECT_THROW(platform::WriteFileAtomically(dir.path() / "missing-folder" / "a.dat", Bytes("x")),
                 std::system_error);
    EXPECT_THROW(platform::ReadWholeFile(dir.path() / "absent.dat"), std::system_error);
}

// A crash after the new content is staged but before the rename: the old progress file must still
// read as the old record, and the next save must still succeed over the leftover temporary file.
TEST(AtomicWrite, ACrashBeforeTheRenameLeavesTheOldFileReadable) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "UserData.dat";
    core::UserData old;
    old.unlockedLevels["Beach"] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    core::Serializer::Save(file.string(), old);

    core::UserData next = old;
    next.unlockedLevels["Farm"] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    const auto newBytes = core::EncodeUserData(next);
    {
        platform::AtomicFileWrite write(file);
        // Stop half way through the new content, as a crash mid-write would.
        write.Stage(std::span(newBytes).first(newBytes.size() / 2));
        ASSERT_TRUE(std::filesystem::exists(write.TemporaryPath()));
        EXPECT_EQ(progress_testing::ReadRecord(file).unlockedLevels, old.unlockedLevels);
        // A leftover temporary file from the crash does not hinder the next save.
        core::Serializer::Save(file.string(), next);
    }
    EXPECT_EQ(progress_testing::ReadRecord(file).unlockedLevels, next.unlockedLevels);
}

}  // namespace
