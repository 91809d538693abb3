/*
 * Lets a progress test run against its own temporary data folder, with the previous path put back
 * afterwards, and decode a progress file straight from disk, past the record held in memory.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/progress/user_data.h"
#include "core/progress/user_data_format.h"
#include "platform/base/paths.h"
#include "platform/files/atomic_file.h"
#include "platform/nrbf/reader.h"
#include "support/temp_dir.h"

namespace progress_testing {

// A fresh run: an empty data folder and no installed record.
class FreshRun : public ::testing::Test {
  protected:
    void SetUp() override {
        previousDataPath_ = platform::PersistentDataPath();
        platform::SetPersistentDataPath(dir_.path());
        // Drops a record left by an earlier test in this process; otherwise Create would keep that
        // one installed.
        core::UserData::ResetForTests();
    }
    void TearDown() override {
        core::UserData::ResetForTests();
        platform::SetPersistentDataPath(previousDataPath_);
    }

    std::filesystem::path ProgressFile() const { return dir_.path() / "UserData.dat"; }

    testing_support::TempDir dir_;

  private:
    std::filesystem::path previousDataPath_;
};

// Throws nothing away silently: decoding goes through the same DecodeUserData the core provides,
// but never touches UserData::instance.
inline core::UserData ReadRecord(const std::filesystem::path& path) {
    return core::DecodeUserData(platform::nrbf::ReadStream(platform::ReadWholeFile(path)));
}

inline std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(HILLHOP_PROGRESS_FIXTURES) / name;
}

}  // namespace progress_testing
