// ReadFileEnds: one open, one look at the file, and reads at its two ends.
#include "engine/platform/sdl/file_ends.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "engine/core/safe_file.h"

namespace engine::sdl {

namespace {

// Up to `count` bytes from `offset` (fewer where the file ends first); false on a read error. The
// buffer grows as bytes come, from `expected`, so a small file never costs a large zeroed one.
bool ReadAt(int fd, std::uint64_t offset, std::size_t count, std::string& out, std::size_t expected) {
    constexpr std::size_t kGrowth = 16384;
    out.clear();
    std::size_t got = 0;
    while (got < count) {
        if (got == out.size()) out.resize(std::min(count, got == 0 ? std::max<std::size_t>(expected, 1) : got + kGrowth));
        const ssize_t n = ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(offset + got));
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
        // Whatever it has grown to since, never past the limit; sized first for what was seen and a byte
        // more, to meet the end without a second read buffer.
        const auto most = static_cast<std::size_t>(std::min<std::uint64_t>(limit, headBytes + tailBytes));
        if (!ReadAt(fd, 0, most, r.head, static_cast<std::size_t>(r.size) + 1))
            return unreadable(std::string("cannot read: ") + std::strerror(errno));
        r.status = FileEnds::Status::Whole;
    } else {
        if (!ReadAt(fd, 0, headBytes, r.head, headBytes) || !ReadAt(fd, r.size - tailBytes, tailBytes, r.tail, tailBytes))
            return unreadable(std::string("cannot read: ") + std::strerror(errno));
        r.status = FileEnds::Status::Ends;
    }
    return r;
}

}  // namespace engine::sdl
