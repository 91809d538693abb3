/*
 * Prepares a data folder and runs the game's executable on it through the shell, for tests that
 * judge the game by what it prints. The settings store is closed again before MakeDataFolder
 * returns, so the game can open the database afterwards.
 */
#include "game_run.h"

#include "platform/store/settings_store.h"
#include "run_command.h"

namespace testing_support {

std::filesystem::path MakeDataFolder(
    const TempDir& work, std::initializer_list<std::pair<std::string_view, std::int32_t>> integers) {
    const auto data = work.path() / "data";
    std::filesystem::create_directories(data);
    // With no integers the store is never opened, so the run starts with an empty folder.
    if (integers.size() > 0) {
        platform::SettingsStore settings(data);
        for (const auto& [key, value] : integers) settings.SetInt(key, value);
    }
    return data;
}

std::string RunHeadless(const std::filesystem::path& executable, const std::filesystem::path& dataDir,
                        const std::string& arguments) {
    // The arguments go in unquoted, so one string can carry several options.
    return RunCommand(ShellQuoted(executable) + " --headless " + arguments + " --data-dir " +
                      ShellQuoted(dataDir) + " 2>/dev/null")
        .output;
}

}  // namespace testing_support
