// The data folder's lock: flock on the folder's own descriptor.
#include "engine/core/data_folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::string& folder) : folder_(folder.empty() ? std::string(".") : folder) {
    // A lock file could be made impossible (a folder or an unwritable file in its place); the
    // folder itself can always be opened while it exists.
    fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        why_ = "cannot open the folder: " + std::string(std::strerror(errno));
        return;
    }
    int rc;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        state_ = State::Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
    why_ = state_ == State::Busy ? "another copy holds it" : "cannot lock the folder: " + std::string(std::strerror(errno));
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::StillInPlace(std::string& why) const {
    if (state_ != State::Held) {
        why = "the data folder is not locked";
        return false;
    }
    struct stat held {}, now {};
    if (::fstat(fd_, &held) != 0) {
        why = "cannot look at the locked folder: " + std::string(std::strerror(errno));
        return false;
    }
    if (::stat(folder_.c_str(), &now) != 0) {
        why = "the data folder " + folder_ + " is gone";
        return false;
    }
    if (now.st_dev != held.st_dev || now.st_ino != held.st_ino) {
        why = "the data folder " + folder_ + " was replaced by another one";
        return false;
    }
    return true;
}

}  // namespace engine
