/*
 * Holds an exclusive lock on a folder while the object lives; construction throws if the folder
 * cannot be written or opened, or is already locked.
 */
#include "platform/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

FolderLock::FolderLock(const std::string& folder) {
    // A browser opened from the game must not inherit the lock.
    descriptor_ = access(folder.c_str(), W_OK) == 0 ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (descriptor_ < 0) throw std::runtime_error(std::strerror(errno));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(descriptor_);
        throw std::runtime_error("another copy of the game is already running on it");
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}
