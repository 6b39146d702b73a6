// kill_save: kills a saving engine with SIGKILL at random moments, again and again, and checks after
// every kill that the preferences read back whole, that nothing once saved is lost, and that the
// restart leaves no temporary file behind.
//
//   kill_save [--kills N] [--folders N] [--seed N] [--dir DIR] [--max-delay-us N]
//
// The child is an engine running frames the way the app does (the data-folder lock, then a change to
// the preferences in every frame, saved at the end of the frame); after each save it tells the
// parent over a pipe what is now on disk.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/core/data_folder_lock.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 6;

std::string KeyName(int k) { return "BestScore-" + std::to_string(k); }

// Never returns: saves for ever, one changed key a frame, each confirmed on `out`.
[[noreturn]] void Saver(const std::string& folder, int out, std::uint32_t seed) {
    engine::Debug::SetEcho(false);
    engine::DataFolderLock lock(folder);
    if (lock.state() != engine::DataFolderLock::State::Held) _exit(3);
    engine::Engine engine;
    engine.SetPreferences(engine::Preferences(folder + "/prefs"));
    engine::Preferences& prefs = engine.prefs();
    std::mt19937 gen(seed);
    for (;;) {
        int k = static_cast<int>(gen() % kKeys);
        int value = prefs.GetInt(KeyName(k)) + 1;
        prefs.SetInt(KeyName(k), value);
        // A value that grows and shrinks, so that the file's length changes from save to save.
        prefs.SetString("Progress", std::string(gen() % 400, static_cast<char>('a' + k)));
        engine.Frame(1.0f / 60.0f);
        if (prefs.dirty()) _exit(4);  // the save failed
        char line[64];
        int n = std::snprintf(line, sizeof line, "%d %d\n", k, value);
        if (write(out, line, static_cast<std::size_t>(n)) != n) _exit(5);
    }
}

struct Totals {
    int kills = 0, damaged = 0, lost = 0, strayAfterRestart = 0, tempsLeftByKill = 0, savesConfirmed = 0, failures = 0;
};

int CountTemporaries(const fs::path& folder) {
    int n = 0;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".tmp") != std::string::npos) ++n;
    return n;
}

// One kill in `folder`; `confirmed` is what the folder is known to hold, updated here.
void KillOnce(const fs::path& folder, std::map<int, int>& confirmed, std::mt19937& gen, int maxDelayUs, Totals& t) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    const std::uint32_t childSeed = static_cast<std::uint32_t>(gen());
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Saver(folder.string(), fds[1], childSeed);
    }
    close(fds[1]);
    usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, maxDelayUs)(gen)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Every line the child finished before it died is a save that must have lasted.
    std::string seen;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) seen.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    for (std::size_t at = 0, nl; (nl = seen.find('\n', at)) != std::string::npos; at = nl + 1) {
        int k = 0, v = 0;
        if (std::sscanf(seen.c_str() + at, "%d %d", &k, &v) == 2) {
            confirmed[k] = std::max(confirmed[k], v);
            ++t.savesConfirmed;
        }
    }
    if (!WIFSIGNALED(status)) ++t.failures;  // it stopped by itself: a failed save or lock
    ++t.kills;
    t.tempsLeftByKill += CountTemporaries(folder);

    // The restart: read the file as the app would, and look for damage and loss.
    engine::LogRecorder log;
    engine::DataFolderLock lock(folder.string());
    engine::Preferences prefs((folder / "prefs").string());
    if (log.CountLevel(engine::LogLevel::Warning) > 0 || fs::exists(folder / "prefs.damaged")) ++t.damaged;
    for (auto& [k, v] : confirmed)
        if (prefs.GetInt(KeyName(k), -1) < v) {
            ++t.lost;
            std::fprintf(stderr, "lost: %s is %d after the kill, %d was saved\n", KeyName(k).c_str(),
                         prefs.GetInt(KeyName(k), -1), v);
        }
    t.strayAfterRestart += CountTemporaries(folder);
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 1000, folders = 4, maxDelayUs = 40000;
    std::uint32_t seed = 1;
    std::string dir = (fs::temp_directory_path() / ("kill_save_" + std::to_string(getpid()))).string();
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--kills") kills = std::atoi(v.c_str());
        else if (a == "--folders") folders = std::max(1, std::atoi(v.c_str()));
        else if (a == "--seed") seed = static_cast<std::uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
        else if (a == "--dir") dir = v;
        else if (a == "--max-delay-us") maxDelayUs = std::max(0, std::atoi(v.c_str()));
    }
    engine::Debug::SetEcho(false);
    std::mt19937 gen(seed);
    std::vector<fs::path> paths;
    std::vector<std::map<int, int>> confirmed(static_cast<std::size_t>(folders));
    for (int f = 0; f < folders; ++f) {
        paths.push_back(fs::path(dir) / ("data" + std::to_string(f)));
        fs::remove_all(paths.back());
        fs::create_directories(paths.back());
    }
    Totals t;
    for (int i = 0; i < kills; ++i) {
        std::size_t f = static_cast<std::size_t>(i % folders);
        KillOnce(paths[f], confirmed[f], gen, maxDelayUs, t);
    }
    std::printf("kills %d in %d folders (seed %u): %d saves confirmed before the kills; %d damaged files, %d lost "
                "values, %d temporaries left by the kills, %d left after the restarts, %d runs that stopped by "
                "themselves\n",
                t.kills, folders, seed, t.savesConfirmed, t.damaged, t.lost, t.tempsLeftByKill, t.strayAfterRestart,
                t.failures);
    fs::remove_all(dir);
    return t.damaged + t.lost + t.strayAfterRestart + t.failures == 0 ? 0 : 1;
}
