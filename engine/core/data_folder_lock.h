// A lock on a data folder, so that only one copy of the app at a time writes there.
#pragma once
#include <string>

namespace engine {

// An flock on the folder itself, held from construction while the object lives; the system drops it
// when the process ends, however it ends. Nothing in the folder can stand in its way.
class DataFolderLock {
public:
    enum class State { Held, Busy, Unavailable };

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Busy: another process holds it. Unavailable: the folder cannot be opened or locked (`why`).
    State state() const { return state_; }
    bool busy() const { return state_ == State::Busy; }
    const std::string& why() const { return why_; }
    const std::string& folder() const { return folder_; }

    // Whether the folder at the path is still the one locked: false (with `why`) once it was deleted,
    // moved or replaced, when saving there would write into a folder another copy may own.
    bool StillInPlace(std::string& why) const;

private:
    std::string folder_;
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string why_;
};

}  // namespace engine
