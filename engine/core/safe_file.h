// Whole-file reads that tell "absent" from "there but unreadable", and atomic, durable writes.
#pragma once
#include <string>

namespace engine {

struct FileRead {
    enum class Status { Read, Absent, Unreadable };
    Status status = Status::Absent;
    std::string bytes;
    std::string why;  // for Unreadable: what went wrong
};

FileRead ReadWholeFile(const std::string& path);

// Writes a temporary of this process's own beside `path`, syncs it, renames it over `path` and
// syncs the folder. On failure `why` says what failed and no temporary is left behind.
bool WriteFileAtomically(const std::string& path, const std::string& content, std::string& why);

// The temporary name WriteFileAtomically uses in this process.
std::string TemporaryNameFor(const std::string& path);

// Removes temporaries of `path` that earlier runs left behind (killed while saving); the count removed.
int RemoveStaleTemporaries(const std::string& path);

// A name beside `path` with this suffix that is not taken yet (`path + suffix`, then `.2`, `.3`, ...).
std::string FreeNameBeside(const std::string& path, const std::string& suffix);

}  // namespace engine
