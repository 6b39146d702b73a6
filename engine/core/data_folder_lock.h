// A lock on a data folder, so that only one copy of the app at a time writes there.
#pragma once
#include <string>

namespace engine {

// Held from construction while the object lives; the system drops it when the process ends,
// however it ends.
class DataFolderLock {
public:
    enum class State { Held, Busy, Unavailable };

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Busy: another process holds it. Unavailable: no lock file could be made (a read-only folder).
    State state() const { return state_; }
    bool busy() const { return state_ == State::Busy; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace engine
