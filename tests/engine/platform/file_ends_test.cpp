// Reading a file's two ends: only regular files within the limit, never waiting on a pipe, and the
// bytes at each end exactly.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/sdl/file_ends.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// Each case gives a size limit and the bytes wanted from either end, then the expected status and
// exact contents.
TEST(FileEnds, OnlyRegularFilesWithinTheLimitAreReadAndOnlyTheirEndsWhenLarge) {
    const fs::path dir = fs::temp_directory_path() / ("abjad_ends_" + std::to_string(getpid()));
    fs::create_directories(dir / "folder");
    std::string bytes;
    // The values repeat only every 251 bytes, so a read from a slightly wrong offset gives
    // different bytes.
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7 % 251);
    std::ofstream(dir / "file", std::ios::binary) << bytes;
    // Opening a pipe for reading normally blocks until a writer comes, so a plain open would hang
    // the test here.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);

    using S = FileEnds::Status;
    // The file has 1000 bytes. Ends of 600 and 400 cover it, so all of it arrives in the head; 100
    // and 300 leave a gap, and the tail starts at byte 700. A limit of 999 is one byte too small.
    struct Case {
        const char* what;
        fs::path path;
        std::uint64_t limit;
        std::size_t head, tail;
        S status;
        std::string wantHead, wantTail;
    } cases[] = {
        {"small enough: read whole", dir / "file", 4096, 600, 400, S::Whole, bytes, ""},
        {"larger: its two ends", dir / "file", 4096, 100, 300, S::Ends, bytes.substr(0, 100), bytes.substr(700)},
        {"over the limit", dir / "file", 999, 100, 300, S::Unreadable, "", ""},
        {"missing", dir / "none", 4096, 100, 300, S::Absent, "", ""},
        {"a folder", dir / "folder", 4096, 100, 300, S::Unreadable, "", ""},
        {"a pipe with no writer, not waited on", dir / "fifo", 4096, 100, 300, S::Unreadable, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FileEnds r = ReadFileEnds(c.path.string(), c.limit, c.head, c.tail);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.head, c.wantHead);
        EXPECT_EQ(r.tail, c.wantTail);
        // A reason is given only for what exists but can't be read; a missing file has its own
        // status and no reason.
        EXPECT_EQ(r.why.empty(), c.status != S::Unreadable);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine::sdl
