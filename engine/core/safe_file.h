// Reads that accept only regular files of a bounded size and never block, and atomic, durable writes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace engine {

// The largest file each reader takes; anything larger is damaged, not a reason to run out of memory.
namespace file_limits {
constexpr std::uint64_t kPreferences = 1u << 20;
constexpr std::uint64_t kSettings = 1u << 20;
constexpr std::uint64_t kLetters = 1u << 20;
constexpr std::uint64_t kPicture = 4u << 20;
constexpr std::uint64_t kSound = 32u << 20;
}  // namespace file_limits

struct FileRead {
    enum class Status { Read, Absent, Unreadable };
    Status status = Status::Absent;
    std::string bytes;
    std::string why;         // for Unreadable: what went wrong
    std::uint64_t size = 0;  // the whole file's size when it was opened
    bool cut = false;        // larger than the limit: `bytes` holds only its start
    // Unreadable because the system refused to open or read it (EIO, EMFILE, EACCES, ...), not for
    // what the file is: the same file may well read tomorrow.
    bool systemRefused = false;
    bool ok() const { return status == Status::Read; }
};

// The system calls of a read, in order; a probe sees each before it is made.
enum class ReadStep { Open, Read };
// Returns 0 to let that step run, or an errno to make it fail as the system would (EIO, EMFILE, ...).
using ReadProbe = std::function<int(ReadStep)>;

// A plain file open for reading, the descriptor closed when it goes. Opening never blocks (a FIFO
// or a device in place of the file never hangs the app); a folder, FIFO, socket or device is
// Unreadable with a reason, a missing file Absent.
class OpenedFile {
public:
    static OpenedFile Open(const std::string& path, const ReadProbe& probe = {});
    OpenedFile(OpenedFile&& other) noexcept;
    OpenedFile& operator=(OpenedFile&&) = delete;
    ~OpenedFile();

    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Hands the descriptor over, to be closed by its new owner.
    int Release();

    FileRead::Status status = FileRead::Status::Absent;
    std::string why;         // for Unreadable
    std::uint64_t size = 0;  // when it was opened
    bool systemRefused = false;  // as FileRead's

private:
    OpenedFile() = default;
    int fd_ = -1;
};

// Refuse: a file over the limit is Unreadable. KeepStart: it is Read, cut, with its first `limit` bytes.
enum class OverLimit { Refuse, KeepStart };

// Opens without blocking (a FIFO or a device in place of the file never hangs the app) and reads only
// a regular file: a folder, FIFO, socket or device is Unreadable with a reason. Reads at most
// `readAtMost` bytes (the start of the file), for readers that want only a header.
FileRead ReadRegularFile(const std::string& path, std::uint64_t limit, OverLimit over = OverLimit::Refuse,
                         std::size_t readAtMost = std::numeric_limits<std::size_t>::max(),
                         const ReadProbe& probe = {});

// The system calls of an atomic write, in order; a probe sees each before it is made.
enum class WriteStep { CreateTemporary, Write, Sync, Close, Rename, SyncFolder };
// Returns false to make that step fail as if the system had refused it (tests of every failure).
using WriteProbe = std::function<bool(WriteStep)>;

// Writes a temporary of this process's own beside `path` (a new name, made with O_EXCL and never
// through a link, so nothing else is ever opened or truncated), syncs it, renames it over `path` and
// syncs the folder. Never makes folders. A symlinked `path` is written through to its target; an
// existing file keeps its permission bits. On failure `why` says what failed and no temporary is
// left behind.
bool WriteFileAtomically(const std::string& path, const std::string& content, std::string& why,
                         const WriteProbe& probe = {});

// Where a write to `path` lands: the end of the symlinks `path` names when that is a regular file
// (or nothing yet), else `path` itself.
std::string WriteTargetOf(const std::string& path);

// A temporary name WriteFileAtomically may use in this process: `path.tmp.PID.N`, N counting the
// writes of the process.
std::string TemporaryNameFor(const std::string& path);

// Whether `entry` (a file name) is a temporary our writer makes for the file named `name` or for a
// file set aside beside it: `name.tmp.PID[.N]`, `name.damaged[.K].tmp.PID[.N]`.
bool IsOurTemporary(const std::string& entry, const std::string& name);

// Removes the temporaries of `path` and of files set aside beside it that earlier runs left behind
// when killed while saving; beside a symlink's target only names of our writer's own pattern go,
// never anything else. The count removed.
int RemoveStaleTemporaries(const std::string& path);

// Opens `path` to be written from its start, only when it is a regular file or nothing yet: never
// through a symlink, never a FIFO or device (opened without waiting, then looked at). The descriptor,
// or -1 with `why`.
int OpenRegularFileToWrite(const std::string& path, std::string& why);

// A name beside `path` with this suffix that is not taken yet (`path + suffix`, then `.2`, `.3`, ...).
std::string FreeNameBeside(const std::string& path, const std::string& suffix);

}  // namespace engine
