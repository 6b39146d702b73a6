// Bounded, non-blocking reads and atomic writes on POSIX file calls, so that every failure is seen.
#include "engine/core/safe_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kTempMark = ".tmp.";
constexpr int kMostLinks = 40;

std::string Reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a pipe (FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a plain file";
}

bool SyncFolderOf(const std::string& path) {
    auto dir = std::filesystem::path(path).parent_path();
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool AllDigits(const std::string& s, std::size_t from, std::size_t to) {
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// `olderName`: also the bare `name.tmp` an older writer used; only ever in the data folder itself.
int RemoveTemporariesIn(const std::filesystem::path& file, bool olderName) {
    namespace fs = std::filesystem;
    fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string name = file.filename().string();
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!IsOurTemporary(entry, name) && !(olderName && entry == name + ".tmp")) continue;
        // Only files: a folder or anything else of that name is not one of ours.
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

// Errors that say what the file is (a loop of links, a folder, a name too long) rather than that
// the system could not serve it now.
bool SaysWhatItIs(int error) {
    return error == ELOOP || error == EISDIR || error == ENXIO || error == ENODEV || error == ENAMETOOLONG;
}

}  // namespace

OpenedFile OpenedFile::Open(const std::string& path, const ReadProbe& probe) {
    OpenedFile f;
    const int injected = probe ? probe(ReadStep::Open) : 0;
    // O_NONBLOCK: opening a FIFO with no writer, or some devices, would otherwise wait for ever.
    f.fd_ = injected ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (injected) errno = injected;
    if (f.fd_ < 0) {
        if (errno != ENOENT && errno != ENOTDIR) {  // else no such file, or no such folder
            f.status = FileRead::Status::Unreadable;
            f.systemRefused = !SaysWhatItIs(errno);
            f.why = Reason("cannot open");
        }
        return f;
    }
    struct stat st {};
    const bool looked = ::fstat(f.fd_, &st) == 0;
    if (!looked || !S_ISREG(st.st_mode)) {
        f.systemRefused = !looked;
        f.why = looked ? KindOf(st.st_mode) : Reason("cannot look at it");
        f.status = FileRead::Status::Unreadable;
        ::close(f.Release());
        return f;
    }
    f.status = FileRead::Status::Read;
    f.size = static_cast<std::uint64_t>(st.st_size);
    return f;
}

OpenedFile::OpenedFile(OpenedFile&& other) noexcept
    : status(other.status),
      why(std::move(other.why)),
      size(other.size),
      systemRefused(other.systemRefused),
      fd_(other.Release()) {}

OpenedFile::~OpenedFile() {
    if (fd_ >= 0) ::close(fd_);
}

int OpenedFile::Release() { return std::exchange(fd_, -1); }

FileRead ReadRegularFile(const std::string& path, std::uint64_t limit, OverLimit over, std::size_t readAtMost,
                         const ReadProbe& probe) {
    FileRead r;
    OpenedFile file = OpenedFile::Open(path, probe);
    r.status = file.status;
    r.why = file.why;
    r.systemRefused = file.systemRefused;
    if (!file.ok()) return r;
    const int fd = file.fd();
    auto unreadable = [&](std::string why) {
        r.status = FileRead::Status::Unreadable;
        r.why = std::move(why);
        r.bytes.clear();
        return r;
    };
    r.size = file.size;
    if (r.size > limit) {
        if (over == OverLimit::Refuse)
            return unreadable("it is " + std::to_string(r.size) + " bytes, more than the " + std::to_string(limit) +
                              " a file of this kind may have");
        r.cut = true;
    }
    // The size may change while it is read: never take more than the limit, whatever fstat said.
    const std::uint64_t want = std::min<std::uint64_t>(std::min<std::uint64_t>(r.size, limit), readAtMost);
    const std::uint64_t cap = std::min<std::uint64_t>(limit, readAtMost);
    r.bytes.reserve(static_cast<std::size_t>(want));
    char buffer[16384];
    while (r.bytes.size() < cap) {
        const std::size_t ask = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, cap - r.bytes.size()));
        const int injected = probe ? probe(ReadStep::Read) : 0;
        ssize_t n = injected ? -1 : ::read(fd, buffer, ask);
        if (injected) errno = injected;
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            r.systemRefused = true;
            return unreadable(Reason("cannot read"));
        }
        r.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (r.bytes.size() >= limit && readAtMost >= limit) {
        // Grown past the limit since fstat: treated as if it had been that large.
        char extra;
        if (!r.cut && ::read(fd, &extra, 1) == 1) {
            if (over == OverLimit::Refuse) return unreadable("it grew past the " + std::to_string(limit) + " bytes a file of this kind may have");
            r.cut = true;
        }
    }
    return r;
}

std::string WriteTargetOf(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path p(path);
    for (int i = 0; i < kMostLinks; ++i) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::error_code ec;
        fs::path link = fs::read_symlink(p, ec);
        if (ec) return path;
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    // A link to a device, a folder or a loop is not followed: the link itself is what gets replaced.
    struct stat end {};
    if (::lstat(p.c_str(), &end) == 0 && !S_ISREG(end.st_mode)) return path;
    return p.string();
}

std::string TemporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> written{0};
    return path + kTempMark + std::to_string(::getpid()) + "." + std::to_string(++written);
}

bool IsOurTemporary(const std::string& entry, const std::string& name) {
    if (entry.rfind(name + ".", 0) != 0) return false;
    std::size_t at = name.size();
    // The set-aside names: `.damaged` and `.damaged.K`.
    const std::string damaged = ".damaged";
    if (entry.compare(at, damaged.size(), damaged) == 0) {
        at += damaged.size();
        if (entry.size() > at + 1 && entry[at] == '.' && entry[at + 1] >= '0' && entry[at + 1] <= '9') {
            std::size_t end = entry.find('.', at + 1);
            if (end == std::string::npos || !AllDigits(entry, at + 1, end)) return false;
            at = end;
        }
    }
    const std::string mark = kTempMark;
    if (entry.compare(at, mark.size(), mark) != 0) return false;
    at += mark.size();
    // PID, or PID.N.
    const std::size_t dot = entry.find('.', at);
    if (dot == std::string::npos) return AllDigits(entry, at, entry.size());
    return AllDigits(entry, at, dot) && AllDigits(entry, dot + 1, entry.size());
}

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string& why, const WriteProbe& probe) {
    // Through a symlink to its target: replacing the link itself would leave the target stale.
    const std::string target = WriteTargetOf(path);
    std::string tmp = TemporaryNameFor(target);
    auto refused = [&](WriteStep step) {
        if (!probe || probe(step)) return false;
        errno = EIO;
        return true;
    };
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // A new file or nothing: a name already taken (a link planted there, a file of a process that had
    // our id) is never opened, let alone truncated; the next name is tried.
    int fd = -1;
    if (!refused(WriteStep::CreateTemporary)) {
        for (int tries = 0; tries < 8; ++tries) {
            fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd >= 0 || errno != EEXIST) break;
            tmp = TemporaryNameFor(target);
        }
    }
    if (fd < 0) {
        why = Reason("cannot create the temporary file");
        return false;
    }
    auto fail = [&](const char* what) {
        why = Reason(what);
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    };
    // The file keeps the permissions it was given (a parent's 0600 stays 0600).
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) return fail("cannot keep the file's permissions");
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = refused(WriteStep::Write) ? -1 : ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write");
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename makes it the file.
    if (refused(WriteStep::Sync) || ::fsync(fd) != 0) return fail("cannot sync");
    if (refused(WriteStep::Close)) return fail("cannot close");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("cannot close");
    if (refused(WriteStep::Rename) || std::rename(tmp.c_str(), target.c_str()) != 0) return fail("cannot rename");
    // And the rename itself must be on disk before we call the file saved.
    if (refused(WriteStep::SyncFolder) || !SyncFolderOf(target)) {
        why = Reason("cannot sync the folder");
        return false;
    }
    return true;
}

int RemoveStaleTemporaries(const std::string& path) {
    int removed = RemoveTemporariesIn(path, true);
    const std::string target = WriteTargetOf(path);
    if (target != path) removed += RemoveTemporariesIn(target, false);
    return removed;
}

int OpenRegularFileToWrite(const std::string& path, std::string& why) {
    // No O_TRUNC here: what is there is looked at before anything of it is changed.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = errno == ELOOP ? "it is a symbolic link" : Reason("cannot open it");
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = S_ISREG(st.st_mode) ? Reason("cannot look at it") : KindOf(st.st_mode);
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (::ftruncate(fd, 0) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        why = Reason("cannot start it afresh");
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string FreeNameBeside(const std::string& path, const std::string& suffix) {
    std::string name = path + suffix;
    std::error_code ec;
    for (int n = 2; std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::not_found &&
                    !ec && n < 100;
         ++n)
        name = path + suffix + "." + std::to_string(n);
    return name;
}

}  // namespace engine
