// CPU cost of each screen while nobody touches it: the app runs in a window on one screen, and its
// processor time over 10 s (after 2 s to settle) is printed as % of one core, beside the screen's
// goal. Needs a display (run under xvfb-run for a virtual one); the display server's own work is not
// counted.
//   idle_cpu [APP [SECONDS]]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/player_prefs.h"
#include "process_cpu.h"

extern char** environ;

namespace {

// -1 when the app would not stay up on that screen (not in this build, or it failed).
double Measure(const std::string& app, const std::string& scene, const std::string& data, double seconds) {
    const pid_t pid = bench::SpawnQuiet({app, "--scene", scene, "--data-dir", data, "--window", "1280x720"});
    if (pid < 0) return -1;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    double before = bench::ProcessCpuSeconds(pid);
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    double after = bench::ProcessCpuSeconds(pid);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int status = 0;
    const bool endedEarly = waitpid(pid, &status, WNOHANG) == pid;
    if (!endedEarly) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    if (endedEarly || before < 0 || after < 0) return -1;
    return 100.0 * (after - before) / wall;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string app = argc > 1 ? argv[1] : (fs::path(argv[0]).parent_path() / "abjad").string();
    double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("idle_cpu skipped: no DISPLAY (run under xvfb-run for a virtual one)\n");
        return 0;
    }
    // A later start: the consent is given, so no question covers the screen.
    std::string data = (fs::temp_directory_path() / ("abjad_idle_cpu_" + std::to_string(getpid()))).string();
    fs::create_directories(data);
    {
        engine::Preferences prefs(data + "/prefs");
        prefs.SetInt("GDPR", 123);
        prefs.SetInt("Game Initialized", 123);
        prefs.Save();
    }
    // The goal of each: a screen that stands still costs next to nothing; one with a small moving part
    // (the tracing hint hand, the balloons) redraws only that part.
    struct Screen {
        const char* label;
        const char* scene;
        double goal;
    };
    const Screen screens[] = {{"menu", "Menu", 1},
                              {"game selection", "PilihPermainan", 1},
                              {"intro", "Intro", 1},
                              {"album", "PilihHurufBesar", 1},
                              {"credits", "Credits", 1},
                              {"matching", "GameMenjodohkan", 1},
                              {"shadow", "GameBayanganHuruf", 1},
                              {"balloon question", "GameBalonHuruf", 8},
                              {"tracing hint hand", "MenulisHurufBesar", 8}};
    std::printf("CPU of %s per screen over %.0f s, %% of one core\n", app.c_str(), seconds);
    for (const auto& s : screens) {
        double cpu = Measure(app, s.scene, data, seconds);
        if (cpu < 0)
            std::printf("  %-18s (%s) not measured: the app did not stay up on it\n", s.label, s.scene);
        else
            std::printf("  %-18s %-18s %5.1f %%  (goal <= %.0f %%%s)\n", s.label, s.scene, cpu, s.goal,
                        cpu <= s.goal ? "" : ", over");
    }
    fs::remove_all(data);
    return 0;
}
