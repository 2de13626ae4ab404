/*
 * Opens the save in a folder and recovers from a damaged one. Load tries the save, then the backup
 * moved into its place, then a new database; damaged files are renamed out of the way, not
 * deleted. Only damage leads down this path: other failures reach the caller with the files still
 * in place. Load also opens the database that Store writes to, so it has to come first.
 */
#include "platform/store/SaveFolder.h"

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

// SQLite keeps these beside a database; they belong to it and would spoil any other.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

fs::path Created(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::runtime_error(error.message());
    // An absolute path stays right if the working directory changes later.
    return fs::absolute(folder);
}

}  // namespace

// The members are set in the order of their declaration: the paths are built from `folder_`, and
// the lock is taken before any database opens. Destruction runs the other way, closing the
// database before the lock goes.
SaveFolder::SaveFolder(const std::string& folder) : folder_(Created(folder)) {}

SaveDatabase::Values SaveFolder::Load() {
    auto values = ReadOrSetAside();
    if (!values && fs::exists(backup_)) {
        fs::rename(backup_, save_);  // Needs no free space; a new backup is made below.
        values = ReadOrSetAside();
        if (values) Log::Warning("going on from the copy of the save made at the last good start");
    }
    // Both files were missing or damaged and are out of the way, so this starts an empty save.
    if (!values) return ReadSave();
    // An empty save never replaces an existing backup.
    if (!values->empty()) MakeBackup();
    return std::move(*values);
}

void SaveFolder::Store(const SaveDatabase::Values& values, const SaveDatabase::Keys& changed) {
    database_->Store(values, changed);
}

SaveDatabase::Values SaveFolder::ReadSave() {
    // SQLite takes an empty file for a new database, but where there is a backup there was once more.
    if (fs::exists(backup_) && fs::is_regular_file(save_) && fs::is_empty(save_)) {
        throw SaveDatabase::Failure(SaveDatabase::Cause::Damage, "the file is empty");
    }
    try {
        return database_.emplace(save_, SaveDatabase::Access::Shared).Load();
    } catch (const SaveDatabase::Failure& failure) {
        if (failure.cause != SaveDatabase::Cause::Disk) throw;
        // emplace closes the first connection before it opens the second.
        return database_.emplace(save_, SaveDatabase::Access::Exclusive).Load();
    }
}

std::optional<SaveDatabase::Values> SaveFolder::ReadOrSetAside() {
    try {
        return ReadSave();
    } catch (const SaveDatabase::Failure& failure) {
        if (failure.cause != SaveDatabase::Cause::Damage) throw;
        // The connection has to be closed before its files are renamed.
        database_.reset();
        Log::Warning("the save is damaged ({}); it is kept as {}", failure.what(), SetAside().string());
        return std::nullopt;
    }
}

fs::path SaveFolder::SetAside() {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = folder_ / fmt::format("prefs.damaged-{}.db", number);
    }
    // The companions take the new name too, as in prefs.damaged-1.db-wal, so that SQLite still
    // finds them beside their database.
    for (const char* suffix : kCompanionSuffixes) {
        if (fs::exists(save_.string() + suffix)) fs::rename(save_.string() + suffix, aside.string() + suffix);
    }
    fs::rename(save_, aside);
    return aside;
}

void SaveFolder::MakeBackup() {
    try {
        // VACUUM INTO refuses a target that already has content, such as a copy that was cut
        // short.
        fs::remove(scratch_);
        database_->CopyTo(scratch_);
        fs::rename(scratch_, backup_);
    } catch (const std::runtime_error& error) {
        Log::Warning("cannot make a spare copy of the save: {}", error.what());
        std::error_code ignored;
        fs::remove(scratch_, ignored);
    }
}
