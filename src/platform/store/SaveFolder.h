#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/FolderLock.h"
#include "platform/store/SaveDatabase.h"

// The folder that holds the save: prefs.db, the copy of it made at the last good start (prefs.backup.db), and any
// file that was found damaged (prefs.damaged-N.db), which is kept for whoever wants to try and mend it.
class SaveFolder {
public:
    // Creates the folder if need be and takes it for this process. All three throw a std::runtime_error on failure.
    explicit SaveFolder(const std::string& folder);
    SaveDatabase::Values Load();
    void Store(const SaveDatabase::Values& values, const SaveDatabase::Keys& changed);

private:
    SaveDatabase::Values ReadSave();
    std::optional<SaveDatabase::Values> ReadOrSetAside();
    std::filesystem::path SetAside();
    void MakeBackup();

    std::filesystem::path folder_;
    std::filesystem::path save_ = folder_ / "prefs.db";
    std::filesystem::path backup_ = folder_ / "prefs.backup.db";
    // Copies are made here and then renamed, so that neither of the files above is ever half written.
    std::filesystem::path scratch_ = folder_ / "prefs.partial";
    FolderLock lock_{folder_};
    std::optional<SaveDatabase> database_;
};
