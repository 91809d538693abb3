#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace core {

// Which of the nine driving levels of each theme have been completed. One record is installed as
// `instance` for the whole run; every operation reads and writes that record.
class UserData {
  public:
    static constexpr int kLevelsPerTheme = 9;
    using LevelEntries = std::array<std::int32_t, kLevelsPerTheme>;

    static std::shared_ptr<UserData> instance;

    // Theme name → entry i is 1 when level i + 1 has been completed.
    std::map<std::string, LevelEntries> unlockedLevels;

    // A new, empty record; installed as `instance` (with the log line "UserData Instance created")
    // only when none is installed yet.
    static std::shared_ptr<UserData> Create();

    // Marks the 0-based level completed and saves the file; a write error (std::system_error, or
    // std::runtime_error when no data folder is set) reaches the caller.
    // A level number outside 0 to 8 changes nothing.
    static void UnlockLevel(const std::string& themeName, int levelNumber);
    static int GetLevelStatus(const std::string& themeName, int levelNumber);
    static int GetNextAvailableLevel(const std::string& themeName);
    static void SaveConfiguration();
    static void LoadConfiguration();

    // Forgets the installed record, so a test starts as a fresh run would.
    static void ResetForTests() { instance.reset(); }
};

// The progress file: the platform's persistent data folder + "/UserData.dat".
std::string ProgressFilePath();

}  // namespace core
