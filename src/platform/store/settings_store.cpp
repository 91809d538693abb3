/*
 * Keeps settings in one SQLite table, read and written through two statements prepared once when
 * the database opens. The constructor tries the file, then a fresh file if the old one was
 * damaged, then a database in memory; Close comes between attempts because a failed Open leaves
 * its handle behind. Each lookup leaves its row in the shared stmtGet_, so the getters read the
 * value out before a guard resets the statement.
 */
#include "platform/store/settings_store.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

#include "platform/base/log.h"
#include "platform/files/data_sync.h"

namespace platform {
namespace {

// An empty view may carry a null pointer, which SQLite would store as NULL rather than "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call; the
    // explicit length means it need not end in a null.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

// Resets the lookup when the caller is done with its row, so no read transaction stays open.
class ResetOnExit {
  public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    // Resetting a null statement does nothing, so the guard also works when no database could be
    // opened.
    ~ResetOnExit() { sqlite3_reset(statement_); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

  private:
    sqlite3_stmt* statement_;
};

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder) : path_(folder / kFileName) {
    std::string error;
    bool damaged = false;
    if (Open(path_.string(), error, damaged)) return;
    Close();
    // Only a database SQLite calls damaged is moved aside; a busy or unreadable one is left alone.
    if (damaged) {
        MoveAside(error);
        if (Open(path_.string(), error, damaged)) return;
        Close();
    }
    log::Writef("Settings store {}: cannot create a database ({}); settings are kept in memory for this run",
                path_.string(), error);
    // If even this fails, the statements stay null: reads give their defaults and writes do
    // nothing.
    if (!Open(":memory:", error, damaged)) Close();
}

SettingsStore::~SettingsStore() {
    Close();
}

// Opens, sets up, checks and prepares, in that order, stopping at the first failure. The caller
// must Close after a false result, and before opening again.
bool SettingsStore::Open(const std::string& target, std::string& error, bool& damaged) {
    damaged = false;
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use the store at
    // once.
    if (sqlite3_open_v2(target.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return false;
    }
    // Waits up to 2000 ms for another connection's lock before reporting busy.
    sqlite3_busy_timeout(db_, 2000);
    // The value column has no declared type, so integers stay integers and text stays text; the
    // getters rely on this to tell the two kinds apart.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
    char* message = nullptr;
    if (sqlite3_exec(db_, setup, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message ? message : sqlite3_errmsg(db_);
        // The low byte is the primary result code, so an extended code such as 779 (a corrupt
        // index) is reduced to 11, SQLITE_CORRUPT.
        const int code = sqlite3_errcode(db_) & 0xff;
        damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
        sqlite3_free(message);
        return false;
    }
    sqlite3_stmt* check = nullptr;
    bool healthy = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                   sqlite3_step(check) == SQLITE_ROW &&
                   std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    if (!healthy) {
        // Read before the statement is finalized. SQLITE_ROW here means the check ran but answered
        // something other than "ok", which counts as damage; a busy database gives another code
        // and does not.
        const int code = sqlite3_errcode(db_) & 0xff;
        error = code == SQLITE_OK || code == SQLITE_ROW ? "integrity check failed" : sqlite3_errmsg(db_);
        damaged = code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    }
    sqlite3_finalize(check);
    if (!healthy) return false;
    const bool prepared = sqlite3_prepare_v3(db_, "SELECT value FROM settings WHERE key = ?1", -1,
                                             SQLITE_PREPARE_PERSISTENT, &stmtGet_, nullptr) == SQLITE_OK &&
                          sqlite3_prepare_v3(db_,
                                             "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                                             "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                                             -1, SQLITE_PREPARE_PERSISTENT, &stmtSet_, nullptr) == SQLITE_OK;
    if (!prepared) error = sqlite3_errmsg(db_);
    return prepared;
}

// Statements are finalized before the connection closes. Null pointers are accepted and all are
// cleared, so it can be called repeatedly and Open can follow.
void SettingsStore::Close() {
    sqlite3_finalize(stmtGet_);
    sqlite3_finalize(stmtSet_);
    stmtGet_ = stmtSet_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// The database must already be closed, so that no open connection still uses the files being
// renamed.
void SettingsStore::MoveAside(const std::string& reason) {
    std::string aside = path_.string() + ".damaged-" + Timestamp();
    std::error_code ignored;
    // A name already taken gets -2, -3 and so on, so an earlier damaged copy is not overwritten.
    for (int n = 2; std::filesystem::exists(aside, ignored); ++n) {
        aside = path_.string() + ".damaged-" + Timestamp() + "-" + std::to_string(n);
    }
    // Kept apart from `ignored`, because a missing journal file is no failure but a database that
    // stayed in place is.
    std::error_code moved;
    std::filesystem::rename(path_, aside, moved);
    // The journal files belong to the damaged database; keep them beside it.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::rename(path_.string() + suffix, aside + suffix, ignored);
    }
    if (moved) {
        log::Writef("Settings store {} is damaged ({}) and could not be moved aside ({})", path_.string(),
                    reason, moved.message());
    } else {
        log::Writef("Settings store {} is damaged ({}); moved it to {} and started empty", path_.string(),
                    reason, aside);
    }
}

// The statement must be in its reset state, or binding fails; callers hold a ResetOnExit for that.
// A lookup that fails counts as not found.
bool SettingsStore::Find(std::string_view key) const {
    if (!stmtGet_) return false;
    BindText(stmtGet_, 1, key);
    return sqlite3_step(stmtGet_) == SQLITE_ROW;
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const ResetOnExit reset(stmtGet_);
    if (!Find(key) || sqlite3_column_type(stmtGet_, 0) != SQLITE_INTEGER) return defaultValue;
    const sqlite3_int64 value = sqlite3_column_int64(stmtGet_, 0);
    // A value outside 32 bits, such as 2147483648, gives the default rather than a truncated
    // number.
    if (value < INT32_MIN || value > INT32_MAX) return defaultValue;
    return static_cast<std::int32_t>(value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const ResetOnExit reset(stmtGet_);
    if (!Find(key) || sqlite3_column_type(stmtGet_, 0) != SQLITE_TEXT) return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmtGet_, 0));
    // The byte count keeps any embedded nulls, and the copy is made before the guard's reset
    // invalidates the text pointer.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmtGet_, 0)));
}

bool SettingsStore::HasKey(std::string_view key) const {
    const ResetOnExit reset(stmtGet_);
    return Find(key);
}

// One of the two pointers must be set; the integer wins if both are.
void SettingsStore::Store(std::string_view key, std::int64_t* integer, std::string_view* text) {
    if (!stmtSet_) return;
    const ResetOnExit reset(stmtSet_);
    BindText(stmtSet_, 1, key);
    if (integer) {
        sqlite3_bind_int64(stmtSet_, 2, *integer);
    } else {
        BindText(stmtSet_, 2, *text);
    }
    // Outside a transaction the insert commits within this step. On failure the old value stays
    // and no sync is started.
    if (sqlite3_step(stmtSet_) != SQLITE_DONE) {
        log::Writef("Settings store {}: cannot store \"{}\" ({})", path_.string(), key, sqlite3_errmsg(db_));
        return;
    }
    SyncPersistentData();
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    std::int64_t integer = value;
    Store(key, &integer, nullptr);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Store(key, nullptr, &value);
}

}  // namespace platform
