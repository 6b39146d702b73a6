// Start-up of the abjad app: time from starting the process to its first presented frame, and the
// peak resident memory of the run; headless, and in a window when there is a display (run under
// xvfb-run for a virtual one). The app binary is the one next to this program.
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double firstFrameMs = -1;
    long peakKb = 0;
    bool ok = false;
};

// Starts the app with its console lines on a pipe, stamps the moment "First frame presented"
// arrives, lets it finish its short run, and reads its peak memory from the kernel.
Sample RunOnce(const std::string& app, std::vector<std::string> args) {
    Sample s;
    int fds[2];
    if (pipe(fds) != 0) return s;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    args.insert(args.begin(), app);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, app.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return s;
    }
    std::string seen;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<std::size_t>(n));
        if (s.firstFrameMs < 0 && seen.find("First frame presented") != std::string::npos)
            s.firstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    close(fds[0]);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    s.peakKb = usage.ru_maxrss;
    s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && s.firstFrameMs >= 0;
    return s;
}

void Report(const char* mode, const std::string& app, const std::vector<std::string>& args, int runs) {
    std::vector<double> times;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
        Sample s = RunOnce(app, args);
        if (!s.ok) {
            std::printf("%-9s run %d failed\n", mode, i + 1);
            return;
        }
        times.push_back(s.firstFrameMs);
        peak = std::max(peak, s.peakKb);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-9s first frame: median %.1f ms, best %.1f ms, worst %.1f ms (%d runs); peak memory %.1f MB\n", mode,
                times[times.size() / 2], times.front(), times.back(), runs, peak / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string app = (fs::path(argv[0]).parent_path() / "abjad").string();
    if (argc > 1) app = argv[1];
    if (!fs::exists(app)) {
        std::fprintf(stderr, "startup: no app at %s\n", app.c_str());
        return 1;
    }
    const int runs = 7;
    std::string data = (fs::temp_directory_path() / "abjad_startup_bench").string();
    std::printf("startup of %s\n", app.c_str());
    Report("headless", app, {"--headless", "--seconds", "0.05", "--data-dir", data}, runs);
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        Report("window", app, {"--seconds", "0.05", "--data-dir", data}, runs);
    else
        std::printf("window    skipped: no DISPLAY (run under xvfb-run for a virtual one)\n");
    return 0;
}
