// Bounded, non-blocking reads and atomic writes on POSIX file calls, so that every failure is seen.
#include "engine/core/safe_file.h"

#include <algorithm>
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

// A temporary of `name`: `name.tmp.PID`, `name.SUFFIX.tmp.PID`, or the older `name.tmp`.
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    if (entry.rfind(name + ".", 0) != 0) return false;
    const std::string rest = entry.substr(name.size());
    return rest.find(kTempMark) != std::string::npos || rest == ".tmp";
}

int RemoveTemporariesIn(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string name = file.filename().string();
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsTemporaryOf(it->path().filename().string(), name)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace

OpenedFile OpenedFile::Open(const std::string& path) {
    OpenedFile f;
    // O_NONBLOCK: opening a FIFO with no writer, or some devices, would otherwise wait for ever.
    f.fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (f.fd_ < 0) {
        if (errno != ENOENT && errno != ENOTDIR) {  // else no such file, or no such folder
            f.status = FileRead::Status::Unreadable;
            f.why = Reason("cannot open");
        }
        return f;
    }
    struct stat st {};
    const bool looked = ::fstat(f.fd_, &st) == 0;
    if (!looked || !S_ISREG(st.st_mode)) {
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
    : status(other.status), why(std::move(other.why)), size(other.size), fd_(other.Release()) {}

OpenedFile::~OpenedFile() {
    if (fd_ >= 0) ::close(fd_);
}

int OpenedFile::Release() { return std::exchange(fd_, -1); }

FileRead ReadRegularFile(const std::string& path, std::uint64_t limit, OverLimit over, std::size_t readAtMost) {
    FileRead r;
    OpenedFile file = OpenedFile::Open(path);
    r.status = file.status;
    r.why = file.why;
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
        ssize_t n = ::read(fd, buffer, ask);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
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

std::string TemporaryNameFor(const std::string& path) { return path + kTempMark + std::to_string(::getpid()); }

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string& why, const WriteProbe& probe) {
    // Through a symlink to its target: replacing the link itself would leave the target stale.
    const std::string target = WriteTargetOf(path);
    const std::string tmp = TemporaryNameFor(target);
    auto refused = [&](WriteStep step) {
        if (!probe || probe(step)) return false;
        errno = EIO;
        return true;
    };
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    int fd = refused(WriteStep::CreateTemporary) ? -1 : ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
    int removed = RemoveTemporariesIn(path);
    const std::string target = WriteTargetOf(path);
    if (target != path) removed += RemoveTemporariesIn(target);
    return removed;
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
