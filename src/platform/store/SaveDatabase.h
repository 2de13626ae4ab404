#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// One SQLite file with the table prefs(key, value). Every operation throws a Failure when it cannot be done.
class SaveDatabase {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    // The fault lies in the file's content, in the disk (usually: it is full), or elsewhere.
    enum class Cause { Damage, Disk, Other };
    struct Failure : std::runtime_error {
        Failure(Cause cause, const std::string& message) : std::runtime_error(message), cause(cause) {}
        Cause cause;
    };

    // Shared access lets other programs read along, but needs a little free space even to read.
    enum class Access { Shared, Exclusive };
    SaveDatabase(const std::string& path, Access access);

    // Checks the whole file and reads it. Until that has succeeded, the file is left exactly as it was found.
    Values Load();

    // In one transaction, stores each changed key as it stands in `values`, or deletes it if it is not there.
    void Store(const Values& values, const Keys& changed);

    // Writes a complete copy to a file that does not exist yet.
    void CopyTo(const std::string& path);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement Prepare(const char* sql);
    bool Step(const Statement& statement);
    void Run(const char* sql);
    void Check(int result);
    void WriteRows(const Values& values, const Keys& changed);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};
