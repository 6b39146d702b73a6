// RasterCache: a picture's run words with a small header, written beside under a temporary name and renamed.
#include "engine/platform/sdl/raster_cache.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/sdl/regular_file.h"

namespace engine::sdl {

namespace {

// Turns a picture's run words into a file on disk and back. Store and Open both get the file's
// name from FileFor, which hashes the source's path, length, time and drawn size, so a changed
// source leads to another name. Load lets Open check the header and length, then reads the words
// and has RunPicture check them. Store writes under a temporary name, renames it into place and
// calls Trim, which the constructor also runs once. Failures count as a miss or as nothing stored.
constexpr RunMagic kMagic = {'A', 'B', 'R', '2'};
constexpr const char* kTempMark = ".raster.tmp.";

// `NAME.raster.tmp.PID`, the names Store writes under before the rename.
bool IsTemporary(const std::string& name) {
    // A mark at position 0 has no name before it, so it is refused. "3f.raster.tmp.812" passes,
    // while "3f.raster.tmp." and "3f.raster.tmp.8a" do not.
    const std::size_t at = name.find(kTempMark);
    if (at == std::string::npos || at == 0) return false;
    const std::size_t digits = at + std::strlen(kTempMark);
    if (digits >= name.size()) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(digits), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool WriteAll(int fd, const void* data, std::size_t bytes) {
    const char* p = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::write(fd, p, bytes);
        // A signal that interrupts before any byte is written is no failure; a short write just
        // moves `p` on and loops for the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        bytes -= static_cast<std::size_t>(n);
    }
    return true;
}

// The result names files on disk, so changing either constant or the order of steps orphans the
// files already stored.
std::uint64_t Fnv(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

RasterCache::RasterCache(std::string folder, std::size_t limit) : folder_(std::move(folder)), limit_(limit) {
    Trim("");
}

std::string RasterCache::FileFor(const std::string& source, int w, int h) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto size = fs::file_size(source, ec);
    if (ec) return "";
    auto stamp = fs::last_write_time(source, ec);
    if (ec) return "";
    // Line breaks keep the fields apart: without them, length 12 with time 34 would read the same
    // as length 1 with time 234.
    std::string id = fs::absolute(source, ec).string() + '\n' + std::to_string(size) + '\n' +
                     std::to_string(static_cast<long long>(stamp.time_since_epoch().count())) + '\n' + std::to_string(w) + 'x' + std::to_string(h);
    // Sixteen hex digits, ".raster" and the closing zero take 24 bytes.
    char name[40];
    std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(Fnv(id)));
    return folder_ + "/" + name;
}

// The caller owns the returned stream and must close it; `wordBytes` is set only on success.
std::FILE* RasterCache::Open(const std::string& source, int w, int h, std::uint32_t& wordBytes) const {
    if (!enabled() || w <= 0 || h <= 0) return nullptr;
    const std::string file = FileFor(source, w, h);
    if (file.empty()) return nullptr;
    std::FILE* in = OpenRegularFile(file);
    if (!in) return nullptr;
    const std::optional<std::uint32_t> fb = ReadRunHeader(in, kMagic, w, h);
    struct stat info {};
    // Exactly the header and the words: anything else is not a file we wrote.
    const bool ok = fb && ::fstat(fileno(in), &info) == 0 && S_ISREG(info.st_mode) &&
                    static_cast<std::uint64_t>(info.st_size) == kRunHeaderBytes + std::uint64_t{*fb};
    if (!ok) {
        std::fclose(in);
        return nullptr;
    }
    // Marks the file as used now, so the files trimmed first are those used longest ago.
    std::error_code ec;
    // A failure here is ignored: the picture still loads, but keeps its older place in the
    // trimming order.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
    wordBytes = *fb;
    return in;
}

std::optional<RunPicture> RasterCache::Load(const std::string& source, int w, int h) const {
    std::uint32_t wordBytes = 0;
    std::FILE* in = Open(source, w, h, wordBytes);
    if (!in) return std::nullopt;
    std::vector<std::uint32_t> words(wordBytes / 4);
    // Reads on from where Open left the stream, just past the header.
    const bool read = std::fread(words.data(), 1, wordBytes, in) == wordBytes;
    std::fclose(in);
    if (!read) return std::nullopt;
    return RunPicture::From(std::move(words), w, h);
}

void RasterCache::Trim(const std::string& keep) const {
    namespace fs = std::filesystem;
    struct File {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    const auto stale = fs::file_time_type::clock::now() - std::chrono::seconds(kStaleTemporarySeconds);
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        // Links are tested first, because is_regular_file follows them to their target.
        if (it->is_symlink(e) || !it->is_regular_file(e)) continue;
        const std::string name = it->path().filename().string();
        const bool temporary = IsTemporary(name);
        // Other files in the folder are neither counted nor removed.
        if (!temporary && it->path().extension() != ".raster") continue;
        File f{it->path(), it->last_write_time(e), it->file_size(e)};
        if (e) continue;
        // A killed run's temporary goes; a young one may be another copy's write in progress, and counts.
        if (temporary && f.used < stale && fs::remove(f.path, e)) continue;
        total += f.bytes;
        // Young temporaries and `keep` add to the total but are not candidates, so the folder can
        // stay over the limit.
        if (!temporary && f.path.string() != keep) files.push_back(std::move(f));
    }
    if (total <= limit_) return;
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.used < b.used; });
    for (const File& f : files) {
        if (total <= limit_) break;
        // With a limit of 32, a total of 35 and files of 2, 2 and 5 from the oldest, the first two
        // go and the third stays.
        if (fs::remove(f.path, ec)) total -= f.bytes;
    }
}

void RasterCache::Store(const std::string& source, const RunPicture& picture) const {
    if (!enabled()) return;
    const std::string file = FileFor(source, picture.width(), picture.height());
    if (file.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // The process id keeps two running copies from writing to one temporary, and staying in the
    // same folder lets the rename swap the file in whole.
    const std::string tmp = file + ".tmp." + std::to_string(::getpid());
    {
        // A new file only, never through a link: whatever has the name already is left alone.
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return;
        const std::vector<std::uint32_t>& words = picture.words();
        const auto bytes = static_cast<std::uint32_t>(words.size() * 4);
        unsigned char header[kRunHeaderBytes];
        PutRunHeader(header, kMagic, picture.width(), picture.height(), bytes);
        const bool written = WriteAll(fd, header, kRunHeaderBytes) && WriteAll(fd, words.data(), bytes);
        // Closing comes first in the test so that the descriptor is released even after a failed
        // write.
        if (::close(fd) != 0 || !written) {
            std::filesystem::remove(tmp, ec);
            return;
        }
    }
    if (std::rename(tmp.c_str(), file.c_str()) != 0) {
        std::filesystem::remove(tmp, ec);
        return;
    }
    Trim(file);
}

}  // namespace engine::sdl
