// Whole-file reads and atomic writes on POSIX file calls, so that every failure is seen.
#include "engine/core/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kTempMark = ".tmp.";

std::string Reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool SyncFolderOf(const std::string& path) {
    auto dir = std::filesystem::path(path).parent_path();
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

FileRead ReadWholeFile(const std::string& path) {
    FileRead r;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return r;  // no such file, or no such folder
        r.status = FileRead::Status::Unreadable;
        r.why = Reason("cannot open");
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.status = FileRead::Status::Unreadable;
        r.why = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a plain file";
        ::close(fd);
        return r;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            r.status = FileRead::Status::Unreadable;
            r.why = Reason("cannot read");
            r.bytes.clear();
            ::close(fd);
            return r;
        }
        r.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    r.status = FileRead::Status::Read;
    return r;
}

std::string TemporaryNameFor(const std::string& path) { return path + kTempMark + std::to_string(::getpid()); }

bool WriteFileAtomically(const std::string& path, const std::string& content, std::string& why) {
    std::error_code ec;
    auto dir = std::filesystem::path(path).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    const std::string tmp = TemporaryNameFor(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write");
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename makes it the file.
    if (::fsync(fd) != 0) return fail("cannot sync");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("cannot close");
    if (std::rename(tmp.c_str(), path.c_str()) != 0) return fail("cannot rename");
    // And the rename itself must be on disk before we call the file saved.
    if (!SyncFolderOf(path)) {
        why = Reason("cannot sync the folder");
        return false;
    }
    return true;
}

int RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path file(path);
    fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string prefix = file.filename().string() + kTempMark;
    const std::string legacy = file.filename().string() + ".tmp";
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0 && name != legacy) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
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
