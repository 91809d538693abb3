#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The persistent key-value store of integers and strings: one SQLite database, "settings.db", in
// the folder given. Keys are case-sensitive. A key holds either an integer or a string; reading it
// as the other kind yields the default. Every set is committed (WAL journal, synchronous=FULL, so
// it survives a power cut) before it returns; in a browser page its copy to IndexedDB starts then
// (data_sync.h).
//
// A database that cannot be opened or fails its integrity check is moved aside to
// "settings.db.damaged-YYYYMMDD-HHMMSS" (never deleted), one log line says so, and the store
// starts empty. A database that cannot be used for another reason (busy, folder missing or not
// writable) is left as it is: the store keeps its values in memory for the run and says so.
class SettingsStore {
  public:
    static constexpr const char* kFileName = "settings.db";

    explicit SettingsStore(const std::filesystem::path& folder);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    std::string GetString(std::string_view key) const { return GetString(key, {}); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetString(std::string_view key, std::string_view value);

    const std::filesystem::path& FilePath() const { return path_; }

  private:
    // Opens and checks the database; on failure says why and whether the file itself is damaged.
    bool Open(const std::string& target, std::string& error, bool& damaged);
    void Close();
    void MoveAside(const std::string& reason);
    // Runs the cached lookup for `key`; true when a row was found, its value left in stmtGet_.
    bool Find(std::string_view key) const;
    void Store(std::string_view key, std::int64_t* integer, std::string_view* text);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmtGet_ = nullptr;
    sqlite3_stmt* stmtSet_ = nullptr;
};

}  // namespace platform
