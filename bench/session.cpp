// A long session of the abjad app driven by its script: rounds of the 26 capitals traced, the album
// and ten matching levels, printing the peak resident memory of each round and of each part of it,
// headless with a screenshot after every letter and level, and (under a display) in a window drawn by
// the software renderer. Memory that grows round after round shows here long before a child's
// session ends.
//   session [APP [ROUNDS]]   (default: the abjad next to this program, 5 rounds)
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The app with its script on a pipe: one command in, one answer out.
class App {
public:
    App(const std::string& app, const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, STDERR_FILENO);
            close(in[1]);
            close(out[0]);
            std::vector<std::string> all{app};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(app.c_str(), argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~App() {
        if (to_) {
            Ask("quit");
            fclose(to_);
        }
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
        if (from_) fclose(from_);
    }
    bool ok() const { return to_ && from_; }

    std::string Ask(const std::string& line) {
        if (!ok()) return "no app";
        std::fputs((line + "\n").c_str(), to_);
        std::fflush(to_);
        static char buffer[1 << 16];
        if (!std::fgets(buffer, sizeof buffer, from_)) return "no answer";
        std::string answer(buffer);
        while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
        if (answer.rfind("ok", 0) != 0 && ++errors_ <= 3) std::fprintf(stderr, "session: %s: %s\n", line.c_str(), answer.c_str());
        return answer;
    }

    // A figure of /proc/PID/status in kB ("VmHWM", the peak resident memory since the last reset;
    // "RssAnon", "RssFile" as they are now).
    long StatusKb(const std::string& field) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
        return -1;
    }
    // A new start for the next peak.
    void ResetPeak() const { std::ofstream("/proc/" + std::to_string(pid_) + "/clear_refs") << "5"; }
    int errors() const { return errors_; }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    int errors_ = 0;
};

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Every stroke of the letter on screen from its start to its end, as a finger would.
void TraceLetter(App& app) {
    std::vector<std::string> strokes = Words(app.Ask("children Paths"));
    for (std::size_t k = 1; k < strokes.size(); ++k) {
        std::vector<std::string> p = Words(app.Ask("path " + strokes[k] + " 30"));
        if (p.size() < 5) continue;
        app.Ask("press-at " + p[1] + " " + p[2]);
        for (std::size_t i = 3; i + 1 < p.size(); i += 2) app.Ask("move-to " + p[i] + " " + p[i + 1] + " 0");
        app.Ask("release");
    }
}

// The picture card whose object begins with the letter card's letter (else the card across).
std::string PartnerOf(App& app, int kiri) {
    std::vector<std::string> letter = Words(app.Ask("text kiri" + std::to_string(kiri)));
    for (int kanan = 0; kanan < 3 && letter.size() > 1; ++kanan) {
        std::vector<std::string> picture = Words(app.Ask("sprite kanan" + std::to_string(kanan)));
        if (picture.size() > 1 && picture[1][0] == letter[1][0]) return "kanan" + std::to_string(kanan);
    }
    return "kanan" + std::to_string(kiri);
}

struct Shots {
    fs::path folder;
    int taken = 0;
    void Take(App& app) {
        if (folder.empty()) return;
        app.Ask("shot " + (folder / ("shot" + std::to_string(taken++ % 8) + ".png")).string());
    }
};

// The peak of each part of a round (kB), since the part before it: the part that sets the round's
// peak is the one to make lighter.
struct Phases {
    std::vector<std::pair<std::string, long>> peaks;
    void End(App& app, const std::string& name) {
        peaks.emplace_back(name, app.StatusKb("VmHWM"));
        app.ResetPeak();
    }
    long Peak() const {
        long most = 0;
        for (const auto& part : peaks) most = std::max(most, part.second);
        return most;
    }
};

void Round(App& app, Shots& shots, Phases& phases) {
    app.Ask("load MenulisHurufBesar");
    app.Ask("wait 0.5");
    phases.End(app, "tracing: load");
    // The screen opens at the letter traced last: back to A.
    for (int i = 0; i < 26 && app.Ask("text shapeOrder") != "ok 1/26"; ++i) {
        app.Ask("tap PreviousClickEvent");
        app.Ask("wait 0.3");
    }
    for (int letter = 0; letter < 26; ++letter) {
        TraceLetter(app);
        app.Ask("wait 2.5");
        shots.Take(app);
        if (letter + 1 < 26) {
            app.Ask("tap NextButton");
            app.Ask("wait 0.3");
        }
    }
    phases.End(app, "tracing: 26 letters");
    app.Ask("load PilihHurufBesar");
    app.Ask("wait 1");
    phases.End(app, "album: load");
    app.Ask("drag-at 1300 560 700 560 0.15");
    app.Ask("wait 1");
    shots.Take(app);
    phases.End(app, "album: a page turned");
    app.Ask("load PilihPermainan");
    app.Ask("frames 2");
    phases.End(app, "game selection");
    app.Ask("load GameMenjodohkan");
    app.Ask("wait 2");
    phases.End(app, "matching: load");
    for (int level = 0; level < 10; ++level) {
        for (int kiri = 0; kiri < 3; ++kiri) app.Ask("drag kiri" + std::to_string(kiri) + " " + PartnerOf(app, kiri) + " 0.3");
        shots.Take(app);
        app.Ask("wait 5");
    }
    phases.End(app, "matching: 10 levels");
    app.Ask("load PilihPermainan");
    app.Ask("wait 1");
    phases.End(app, "game selection again");
}

void Report(const char* mode, const std::string& app, std::vector<std::string> args, int rounds, bool screenshots) {
    const fs::path work = fs::temp_directory_path() / ("abjad_session_" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "shots");
    setenv("XDG_CACHE_HOME", (work / "cache").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    args.insert(args.end(), {"--script", "-", "--data-dir", (work / "data").string()});
    std::vector<Phases> byRound;
    std::vector<long> anon, files;
    int errors = 0;
    auto began = std::chrono::steady_clock::now();
    {
        App session(app, args);
        if (!session.ok()) {
            std::printf("%-9s cannot start %s\n", mode, app.c_str());
            return;
        }
        Shots shots{screenshots ? work / "shots" : fs::path()};
        session.ResetPeak();
        for (int r = 0; r < rounds; ++r) {
            Round(session, shots, byRound.emplace_back());
            anon.push_back(session.StatusKb("RssAnon"));
            files.push_back(session.StatusKb("RssFile"));
        }
        errors = session.errors();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fs::remove_all(work);
    std::printf("%-9s peak per round (MB):", mode);
    for (const Phases& round : byRound) std::printf(" %.1f", round.Peak() / 1024.0);
    if (byRound.size() >= 3) std::printf("; last round %+.1f MB against round 2", (byRound.back().Peak() - byRound[1].Peak()) / 1024.0);
    std::printf(" (%d rounds in %.0f s, %d script errors)\n", rounds, seconds, errors);
    std::printf("%-9s at each round's end (MB), heap and other private memory:", "");
    for (long kb : anon) std::printf(" %.1f", kb / 1024.0);
    std::printf("; mapped files:");
    for (long kb : files) std::printf(" %.1f", kb / 1024.0);
    std::printf("\n");
    if (!byRound.empty())
        for (std::size_t part = 0; part < byRound[0].peaks.size(); ++part) {
            std::printf("%-9s   %-22s", "", byRound[0].peaks[part].first.c_str());
            for (const Phases& round : byRound)
                if (part < round.peaks.size()) std::printf(" %5.1f", round.peaks[part].second / 1024.0);
            std::printf("\n");
        }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path here = fs::path(argv[0]).parent_path();
    std::string app = (here / "abjad").string();
    if (argc > 1) app = argv[1];
    if (!fs::exists(app)) {
        std::fprintf(stderr, "session: no app at %s\n", app.c_str());
        return 1;
    }
    const int rounds = argc > 2 ? std::max(2, std::atoi(argv[2])) : 5;
    std::printf("session of %s: each round the 26 capitals traced, the album, 10 matching levels\n", app.c_str());
    Report("headless", app, {"--headless"}, rounds, true);
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        Report("window", app, {"--renderer", "software"}, rounds, false);
    else
        std::printf("window    skipped: no DISPLAY (run under xvfb-run for a virtual one)\n");
    return 0;
}
