// Start-up of the abjad app: time from starting the process to its first presented frame, and the
// peak resident memory of the run, each against the bare SDL floor (startup_floor); headless, and in
// a window when there is a display (run under xvfb-run for a virtual one).
//   startup [APP [PAIRS]]   (default: the abjad next to this program, 9 pairs)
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

// Starts the app with its console lines on a pipe (all of them: --verbose), stamps the moment "First frame presented"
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

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs the app and the floor program in turns, so that both see the same machine at the same time,
// and reports the app's time as a multiple of the floor's, pair by pair.
// Warm: the app's cache of drawn pictures is filled by an untimed first run, as on every start after
// the first. Cold: an empty cache each run, as on the very first start.
void Report(const char* mode, bool cold, const std::string& app, const std::vector<std::string>& args,
            const std::string& floor, const std::vector<std::string>& floorArgs, int runs) {
    namespace fs = std::filesystem;
    const fs::path cache = fs::temp_directory_path() / ("abjad_startup_cache_" + std::to_string(getpid()));
    fs::remove_all(cache);
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    if (!cold) RunOnce(app, args);
    std::vector<double> appMs, floorMs, ratios;
    long appPeak = 0, floorPeak = 0;
    for (int i = 0; i < runs; ++i) {
        if (cold) fs::remove_all(cache);
        Sample a = RunOnce(app, args);
        Sample f = RunOnce(floor, floorArgs);
        if (!a.ok || !f.ok) {
            std::printf("%-9s run %d failed (%s)\n", mode, i + 1, a.ok ? "floor" : "app");
            fs::remove_all(cache);
            return;
        }
        appMs.push_back(a.firstFrameMs);
        floorMs.push_back(f.firstFrameMs);
        ratios.push_back(a.firstFrameMs / f.firstFrameMs);
        appPeak = std::max(appPeak, a.peakKb);
        floorPeak = std::max(floorPeak, f.peakKb);
    }
    fs::remove_all(cache);
    std::printf("%-9s %s first frame: app %.1f ms, floor %.1f ms, app/floor %.2f (median of %d pairs; ratios %.2f to %.2f); "
                "peak memory app %.1f MB, floor %.1f MB\n",
                mode, cold ? "cold" : "warm", Median(appMs), Median(floorMs), Median(ratios), runs, *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()), appPeak / 1024.0, floorPeak / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path here = fs::path(argv[0]).parent_path();
    std::string app = (here / "abjad").string();
    const std::string floor = (here / "startup_floor").string();
    if (argc > 1) app = argv[1];
    if (!fs::exists(app) || !fs::exists(floor)) {
        std::fprintf(stderr, "startup: no app at %s or no floor program at %s\n", app.c_str(), floor.c_str());
        return 1;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    std::string data = (fs::temp_directory_path() / "abjad_startup_bench").string();
    std::printf("startup of %s against %s\n", app.c_str(), floor.c_str());
    const char* display = std::getenv("DISPLAY");
    for (bool cold : {false, true}) {
        Report("headless", cold, app, {"--headless", "--verbose", "--seconds", "0.05", "--data-dir", data}, floor, {}, runs);
        if (display && *display) Report("window", cold, app, {"--verbose", "--seconds", "0.05", "--data-dir", data}, floor, {"--window"}, runs);
    }
    if (!display || !*display)
        std::printf("window    skipped: no DISPLAY (run under xvfb-run for a virtual one)\n");
    return 0;
}
