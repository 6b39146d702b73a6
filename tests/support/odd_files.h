// support::MakeOddFile and support::RunsInTime: things that are not plain files, and a guard against hangs.
#pragma once
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

// What can stand where a reader expects a plain file.
enum class OddFile { Fifo, Device, Folder, TwoMegabytes };

inline const char* Name(OddFile kind) {
    switch (kind) {
    case OddFile::Fifo: return "a FIFO";
    case OddFile::Device: return "a device";
    case OddFile::Folder: return "a folder";
    case OddFile::TwoMegabytes: return "a 2 MB file";
    }
    return "";
}

inline constexpr OddFile kOddFiles[] = {OddFile::Fifo, OddFile::Device, OddFile::Folder, OddFile::TwoMegabytes};

// Puts `kind` at `path` (replacing what is there). The device is /dev/zero under the file's name,
// which reads for ever; the 2 MB file is `fill` repeated up to 2 MB (lines of the reader's own format).
inline void MakeOddFile(const std::string& path, OddFile kind, const std::string& fill = "x\n") {
    std::filesystem::remove_all(path);
    switch (kind) {
    case OddFile::Fifo: ::mkfifo(path.c_str(), 0644); break;
    case OddFile::Device: std::filesystem::create_symlink("/dev/zero", path); break;
    case OddFile::Folder: std::filesystem::create_directories(path + "/inside"); break;
    case OddFile::TwoMegabytes: {
        std::string text;
        while (text.size() < (2u << 20)) text += fill;
        std::ofstream(path, std::ios::binary) << text;
        break;
    }
    }
}

enum class Outcome { Passed, Failed, Hung };

// Runs `body` in a child process and waits at most `seconds`: a reader that blocks on a pipe is
// killed and reported as Hung instead of hanging the suite. `body` says whether its checks held.
inline Outcome RunsInTime(const std::function<bool()>& body, double seconds = 10) {
    std::fflush(nullptr);  // else the child could write out what the parent had buffered
    pid_t pid = ::fork();
    if (pid == 0) ::_exit(body() ? 0 : 1);
    int status = 0;
    for (int waited = 0; waited < static_cast<int>(seconds * 100); ++waited) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Passed : Outcome::Failed;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return Outcome::Hung;
}

}  // namespace support
