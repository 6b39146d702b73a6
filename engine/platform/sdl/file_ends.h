// ReadFileEnds: the start and the end of a file, for readers that need its headers and its last bytes only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::sdl {

struct FileEnds {
    // Whole: the file was small enough to read at once, all of it in `head`. Ends: `head` holds its
    // first bytes and `tail` its last.
    enum class Status { Absent, Unreadable, Whole, Ends };
    Status status = Status::Absent;
    std::string head, tail;
    std::string why;  // for Unreadable
    std::uint64_t size = 0;
};

// Opens without blocking and reads only a regular file of at most `limit` bytes (a pipe, device or
// folder, or a larger file, is Unreadable), like engine::ReadRegularFile; of a file larger than
// `headBytes + tailBytes`, only those two ends.
FileEnds ReadFileEnds(const std::string& path, std::uint64_t limit, std::size_t headBytes, std::size_t tailBytes);

}  // namespace engine::sdl
