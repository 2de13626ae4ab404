/*
 * Maps typed values to rows of an SQLite table and back, and turns SQLite's result codes into
 * exceptions. The constructor opens the file in a state that changes nothing on disk; Load checks
 * and reads it, then lifts that restraint, so it has to come before Store. Store writes all given
 * keys in one transaction. Everything goes through Prepare, Step and Run, whose errors Check sorts
 * by cause, and the caller decides by that cause what to do next.
 */
#include "platform/store/SaveDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>

namespace {

constexpr int kBusyMillisecondsAtStart = 2000;

SaveDatabase::Cause CauseOf(int result) {
    switch (result) {
        case SQLITE_ERROR:  // Our statements are fixed, so the table has the wrong shape.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return SaveDatabase::Cause::Damage;
        case SQLITE_FULL:
        case SQLITE_IOERR: return SaveDatabase::Cause::Disk;
        default: return SaveDatabase::Cause::Other;
    }
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The text is fetched before its length because fetching may convert the value. The explicit
    // length preserves zero bytes inside the text.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

SaveDatabase::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            // The file can hold 64-bit integers: 3000000000 reads as 2147483647 instead of
            // wrapping round.
            return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), INT_MIN, INT_MAX));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int place, int value) {
    return sqlite3_bind_int(statement, place, value);
}

int Bind(sqlite3_stmt* statement, int place, float value) {
    // Widening to double loses nothing, so the same float comes back. SQLite stores a NaN as NULL,
    // which Load passes over.
    return sqlite3_bind_double(statement, place, value);
}

int Bind(sqlite3_stmt* statement, int place, const std::string& value) {
    // SQLITE_STATIC means that SQLite makes no copy: the string has to stay unchanged until the
    // statement has been stepped.
    return sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SaveDatabase::SaveDatabase(const std::string& path, Access access) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // Even a failed open usually yields a connection, which has to be closed and which holds the
    // error text that Check reads.
    connection_.reset(connection);
    Check(result);
    if (sqlite3_db_readonly(connection, "main")) throw Failure(Cause::Other, "the file is read-only");
    // Closing would otherwise merge the write-ahead log into a file that has not been checked yet.
    // Load turns this off again.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(connection, kBusyMillisecondsAtStart);
    // Set before the first read, this makes SQLite keep the index of the log in memory instead of
    // in a -shm file.
    if (access == Access::Exclusive) Run("PRAGMA locking_mode = EXCLUSIVE");
}

SaveDatabase::Values SaveDatabase::Load() {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (!Step(verdict) || TextAt(verdict.get(), 0) != "ok") throw Failure(Cause::Damage, "its pages do not add up");

    Values values;
    if (Step(Prepare("SELECT 1 FROM sqlite_master WHERE name = 'prefs'"))) {
        const Statement rows = Prepare("SELECT key, value FROM prefs WHERE value IS NOT NULL");
        while (Step(rows)) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    }
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A locked file now fails at once instead of after two seconds.
    sqlite3_busy_timeout(connection_.get(), 0);  // From here on a frame would be waiting.
    return values;
}

void SaveDatabase::Store(const Values& values, const Keys& changed) {
    // With a write-ahead log a commit is an append that does not wait for the disk, and is still all or nothing.
    Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN IMMEDIATE");
    try {
        Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        WriteRows(values, changed);
        Run("COMMIT");
    } catch (const Failure&) {
        // The result is ignored, since SQLite may have rolled back by itself and the first failure
        // is the one to report.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveDatabase::WriteRows(const Values& values, const Keys& changed) {
    const Statement put = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    const Statement erase = Prepare("DELETE FROM prefs WHERE key = ?");
    // With "a" and "b" changed and only "a" in `values`, "a" is put and "b" is erased.
    for (const std::string& key : changed) {
        const auto entry = values.find(key);
        const bool present = entry != values.end();
        const Statement& statement = present ? put : erase;
        Check(Bind(statement.get(), 1, key));
        if (present) Check(std::visit([&](const auto& value) { return Bind(put.get(), 2, value); }, entry->second));
        Step(statement);
        // A statement has to be reset before it can take the values of the next key.
        sqlite3_reset(statement.get());
    }
}

void SaveDatabase::CopyTo(const std::string& path) {
    const Statement copy = Prepare("VACUUM INTO ?");
    Check(Bind(copy.get(), 1, path));
    Step(copy);
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool SaveDatabase::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
}

void SaveDatabase::Run(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void SaveDatabase::Check(int result) {
    if (result != SQLITE_OK) throw Failure(CauseOf(result), sqlite3_errmsg(connection_.get()));
}
