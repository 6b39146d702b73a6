// kill_save: kills a saving engine with SIGKILL at random moments, again and again, and checks after
// every kill that the preferences read back whole, that every moment saved is all there or all old
// (never mixed), that nothing once saved is lost, and that the restart leaves no temporary behind.
//
//   kill_save [--kills N] [--folders N] [--seed N] [--dir DIR] [--max-delay-us N] [--moment letter|game|both]
//             [--profiles N]   (moments spread over N children, 1-4)
//
// The child opens its data folder as the app does (the folder's lock), then saves one moment a frame:
// a finished letter (its stars, the next letter's unlock and its four stroke colours) or a game's
// end (its best score and its count of games), each one batch, with the keys the app writes. Every
// key of a batch carries the same number, the moment's count, so a restart can tell a mixed batch.
// After each save it tells the parent over a pipe what is now on disk.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/all.h"
#include "engine/core/profile_keys.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLetters = 5;  // letters 0..4, each unlocking the next
constexpr int kStrokes = 4;
const char* const kGames[] = {"BalonHuruf", "BayanganHuruf", "Menjodohkan"};
constexpr int kGameCount = 3;
// A confirmed moment's index is child * kPerChild + the letter or game.
constexpr int kPerChild = 100;

enum class Moments { Letter, Game, Both };

std::string Letter(int id) { return "Shape-huruf" + std::to_string(id); }

// The keys of one moment, each with its number `n`: a finished letter, or a game's end.
engine::Preferences::Batch LetterBatch(int id, int n) {
    engine::Preferences::Batch batch{{Letter(id) + "-Stars", n}, {Letter(id + 1) + "-isLocked", n}};
    for (int s = 1; s <= kStrokes; ++s)
        batch.emplace_back(Letter(id) + "-Path-" + std::to_string(s) + "-" + std::to_string(s + 1),
                           std::to_string(n) + ",0.5,0,1");
    return batch;
}
engine::Preferences::Batch GameBatch(int game, int n) {
    return {{std::string("BestScore") + kGames[game], n}, {std::string("GamesPlayed") + kGames[game], n}};
}
// The keys of a batch as one child's are stored.
engine::Preferences::Batch OfChild(engine::Preferences::Batch batch, int child) {
    for (auto& entry : batch) entry.first = engine::profiles::StoredKey(entry.first, child);
    return batch;
}

// The number each key of a batch holds on disk (-1 absent).
std::vector<int> Numbers(const engine::Preferences& prefs, const engine::Preferences::Batch& keys) {
    std::vector<int> out;
    for (auto& [key, value] : keys) {
        if (!prefs.HasKey(key)) out.push_back(-1);
        else if (std::holds_alternative<int>(value)) out.push_back(prefs.GetInt(key, -1));
        else out.push_back(std::atoi(prefs.GetString(key, "-1").c_str()));
    }
    return out;
}

// Never returns: saves for ever, one moment a frame, each confirmed on `out` as "kind index number".
[[noreturn]] void Saver(const std::string& folder, int out, std::uint32_t seed, Moments moments, int children) {
    engine::Debug::SetEcho(false);
    engine::Engine engine;
    engine.SetPreferences(engine::Preferences::OpenInFolder(folder));
    engine::Preferences& prefs = engine.prefs();
    if (!prefs.saving()) _exit(3);
    std::mt19937 gen(seed);
    int n = 0;
    for (int child = 0; child < children; ++child)
        n = std::max(n, prefs.GetInt(engine::profiles::StoredKey("Moments", child)));
    for (++n;; ++n) {
        // Each moment is one child's, through the profile layer as the app writes it.
        const int child = static_cast<int>(gen() % static_cast<unsigned>(children));
        prefs.SetInt(engine::profiles::kActiveKey, child);
        const bool letter = moments == Moments::Letter || (moments == Moments::Both && gen() % 2 == 0);
        const int index = static_cast<int>(gen() % (letter ? kLetters : kGameCount));
        engine::Preferences::Batch batch = letter ? LetterBatch(index, n) : GameBatch(index, n);
        batch.emplace_back("Moments", n);
        // A value that grows and shrinks, so that the file's length changes from save to save.
        batch.emplace_back("Progress", std::string(gen() % 400, static_cast<char>('a' + index)));
        engine::PlayerPrefs::SaveBatch(batch);
        if (prefs.dirty()) _exit(4);  // the save failed
        char line[64];
        int len = std::snprintf(line, sizeof line, "%c %d %d\n", letter ? 'L' : 'G', child * kPerChild + index, n);
        if (write(out, line, static_cast<std::size_t>(len)) != len) _exit(5);
        engine.Frame(1.0f / 60.0f);
    }
}

struct Totals {
    int kills = 0, damaged = 0, mixed = 0, lost = 0, strayAfterRestart = 0, tempsLeftByKill = 0, savesConfirmed = 0,
        failures = 0;
    std::map<char, int> confirmedByKind;
};

int CountTemporaries(const fs::path& folder) {
    int n = 0;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".tmp") != std::string::npos) ++n;
    return n;
}

// The moments a folder is known to hold: per letter and per game, the number last confirmed.
struct Confirmed {
    std::map<int, int> letters, games;
};

// One kill in `folder`; `confirmed` is what the folder is known to hold, updated here.
void KillOnce(const fs::path& folder, Confirmed& confirmed, std::mt19937& gen, int maxDelayUs, Moments moments,
              int children, Totals& t) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    const std::uint32_t childSeed = static_cast<std::uint32_t>(gen());
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Saver(folder.string(), fds[1], childSeed, moments, children);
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
        char kind = 0;
        int index = 0, n = 0;
        if (std::sscanf(seen.c_str() + at, "%c %d %d", &kind, &index, &n) != 3) continue;
        auto& held = kind == 'L' ? confirmed.letters : confirmed.games;
        held[index] = std::max(held[index], n);
        ++t.savesConfirmed;
        ++t.confirmedByKind[kind];
    }
    if (!WIFSIGNALED(status)) ++t.failures;  // it stopped by itself: a failed save or lock
    ++t.kills;
    t.tempsLeftByKill += CountTemporaries(folder);

    // The restart: read the file as the app would, and look for damage, mixed moments and loss.
    engine::LogRecorder log;
    engine::Preferences prefs = engine::Preferences::OpenInFolder(folder.string());
    if (log.CountLevel(engine::LogLevel::Warning) > 0 || fs::exists(folder / "prefs.damaged")) ++t.damaged;
    auto check = [&](const engine::Preferences::Batch& keys, int mustHave, const std::string& what) {
        std::vector<int> numbers = Numbers(prefs, keys);
        if (std::set<int>(numbers.begin(), numbers.end()).size() != 1) {
            ++t.mixed;
            std::fprintf(stderr, "mixed: %s has keys of different moments\n", what.c_str());
        }
        for (std::size_t i = 0; i < numbers.size(); ++i)
            if (numbers[i] < mustHave) {
                ++t.lost;
                std::fprintf(stderr, "lost: %s is %d after the kill, %d was saved\n", keys[i].first.c_str(), numbers[i],
                             mustHave);
            }
    };
    // Only letter `id`'s completion writes its keys and the next letter's unlock.
    for (int child = 0; child < children; ++child) {
        const std::string whose = " of child " + std::to_string(child + 1);
        for (int id = 0; id < kLetters; ++id) {
            const int at = child * kPerChild + id;
            check(OfChild(LetterBatch(id, 0), child), confirmed.letters.count(at) ? confirmed.letters[at] : -1,
                  "letter " + std::to_string(id) + whose);
        }
        for (int g = 0; g < kGameCount; ++g) {
            const int at = child * kPerChild + g;
            check(OfChild(GameBatch(g, 0), child), confirmed.games.count(at) ? confirmed.games[at] : -1, kGames[g] + whose);
        }
    }
    t.strayAfterRestart += CountTemporaries(folder);
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 1000, folders = 4, maxDelayUs = 40000;
    std::uint32_t seed = 1;
    Moments moments = Moments::Both;
    int children = 1;
    std::string dir = (fs::temp_directory_path() / ("kill_save_" + std::to_string(getpid()))).string();
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--kills") kills = std::atoi(v.c_str());
        else if (a == "--folders") folders = std::max(1, std::atoi(v.c_str()));
        else if (a == "--seed") seed = static_cast<std::uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
        else if (a == "--dir") dir = v;
        else if (a == "--max-delay-us") maxDelayUs = std::max(0, std::atoi(v.c_str()));
        else if (a == "--profiles") children = std::clamp(std::atoi(v.c_str()), 1, engine::profiles::kCount);
        else if (a == "--moment") moments = v == "letter" ? Moments::Letter : v == "game" ? Moments::Game : Moments::Both;
    }
    engine::Debug::SetEcho(false);
    std::mt19937 gen(seed);
    std::vector<fs::path> paths;
    std::vector<Confirmed> confirmed(static_cast<std::size_t>(folders));
    for (int f = 0; f < folders; ++f) {
        paths.push_back(fs::path(dir) / ("data" + std::to_string(f)));
        fs::remove_all(paths.back());
        fs::create_directories(paths.back());
    }
    Totals t;
    for (int i = 0; i < kills; ++i) {
        std::size_t f = static_cast<std::size_t>(i % folders);
        KillOnce(paths[f], confirmed[f], gen, maxDelayUs, moments, children, t);
    }
    std::printf("kills %d in %d folders, %d children (seed %u): %d saves confirmed before the kills (%d letters finished, %d game "
                "ends); %d damaged files, %d mixed moments, %d lost keys, %d temporaries left by the kills, %d left "
                "after the restarts, %d runs that stopped by themselves\n",
                t.kills, folders, children, seed, t.savesConfirmed, t.confirmedByKind['L'], t.confirmedByKind['G'], t.damaged,
                t.mixed, t.lost, t.tempsLeftByKill, t.strayAfterRestart, t.failures);
    fs::remove_all(dir);
    return t.damaged + t.mixed + t.lost + t.strayAfterRestart + t.failures == 0 ? 0 : 1;
}
