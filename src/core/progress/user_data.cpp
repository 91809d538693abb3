/*
 * Keeps the run's progress in one shared record and mirrors it to a file. Unlocking a level
 * changes the record and saves it at once, while the queries read memory alone, so progress from
 * an earlier run counts only after LoadConfiguration.
 */
#include "core/progress/user_data.h"

#include <stdexcept>

#include "core/progress/serializer.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"

namespace core {

std::shared_ptr<UserData> UserData::instance;

std::string ProgressFilePath() {
    return platform::PersistentDataPath().string() + "/UserData.dat";
}

std::shared_ptr<UserData> UserData::Create() {
    auto record = std::make_shared<UserData>();
    if (!instance) {
        instance = record;
        platform::log::Write("UserData Instance created");
    }
    // With a record already installed, the caller gets a separate one that the other methods do
    // not see.
    return record;
}

void UserData::UnlockLevel(const std::string& themeName, int levelNumber) {
    if (levelNumber < 0 || levelNumber >= kLevelsPerTheme) return;
    if (!instance) Create();
    // A new theme starts with nine zeros; a known theme keeps its entries.
    auto [entry, added] = instance->unlockedLevels.try_emplace(themeName, LevelEntries{});
    entry->second[levelNumber] = 1;
    SaveConfiguration();
}

int UserData::GetLevelStatus(const std::string& themeName, int levelNumber) {
    if (!instance || levelNumber < 0 || levelNumber >= kLevelsPerTheme) return 0;
    const auto found = instance->unlockedLevels.find(themeName);
    return found == instance->unlockedLevels.end() ? 0 : found->second[levelNumber];
}

int UserData::GetNextAvailableLevel(const std::string& themeName) {
    if (!instance) return 0;
    const auto found = instance->unlockedLevels.find(themeName);
    if (found == instance->unlockedLevels.end()) return 0;
    // The highest completed level decides, whatever gaps lie below: entry 4 alone gives 5, and
    // entry 8 gives 9, one past the last valid number.
    for (int i = kLevelsPerTheme - 1; i >= 0; --i) {
        if (found->second[i] == 1) return i + 1;
    }
    return 0;
}

void UserData::SaveConfiguration() {
    // Without a data folder the path would be "/UserData.dat" at the file system's root.
    if (platform::PersistentDataPath().empty()) {
        throw std::runtime_error("the persistent data folder is not set; progress is not saved");
    }
    if (!instance) Create();
    Serializer::Save(ProgressFilePath(), *instance);
}

void UserData::LoadConfiguration() {
    // A failed load leaves the current record in place.
    if (auto record = Serializer::Load<UserData>(ProgressFilePath())) instance = std::move(record);
}

}  // namespace core
