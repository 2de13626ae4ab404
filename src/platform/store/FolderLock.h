#pragma once

#include <string>

// Keeps every other copy of the game out of a folder. The system lets go of it however the process ends.
class FolderLock {
public:
    // Throws a std::runtime_error if another copy has the folder, or if it cannot be written to.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};
