// ReadFileEnds: one open, one look at the file, and reads at its two ends.
#include "engine/platform/sdl/file_ends.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "engine/core/safe_file.h"

namespace engine::sdl {

namespace {

// Up to `count` bytes from `offset` (fewer where the file ends first); false on a read error.
bool ReadAt(int fd, std::uint64_t offset, std::size_t count, std::string& out) {
    out.resize(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd, out.data() + got, count - got, static_cast<off_t>(offset + got));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return true;
}

}  // namespace

FileEnds ReadFileEnds(const std::string& path, std::uint64_t limit, std::size_t headBytes, std::size_t tailBytes) {
    FileEnds r;
    OpenedFile file = OpenedFile::Open(path);
    if (file.status == FileRead::Status::Unreadable) {
        r.status = FileEnds::Status::Unreadable;
        r.why = file.why;
    }
    if (!file.ok()) return r;
    const int fd = file.fd();
    auto unreadable = [&](std::string why) {
        r.status = FileEnds::Status::Unreadable;
        r.why = std::move(why);
        r.head.clear();
        r.tail.clear();
        return r;
    };
    r.size = file.size;
    if (r.size > limit) return unreadable("it is " + std::to_string(r.size) + " bytes, more than the " + std::to_string(limit) + " allowed");
    if (r.size <= headBytes + tailBytes) {
        // Whatever it has grown to since, never past the limit.
        if (!ReadAt(fd, 0, static_cast<std::size_t>(std::min<std::uint64_t>(limit, headBytes + tailBytes)), r.head))
            return unreadable(std::string("cannot read: ") + std::strerror(errno));
        r.status = FileEnds::Status::Whole;
    } else {
        if (!ReadAt(fd, 0, headBytes, r.head) || !ReadAt(fd, r.size - tailBytes, tailBytes, r.tail))
            return unreadable(std::string("cannot read: ") + std::strerror(errno));
        r.status = FileEnds::Status::Ends;
    }
    return r;
}

}  // namespace engine::sdl
