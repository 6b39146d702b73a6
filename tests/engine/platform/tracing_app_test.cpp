// The app itself, headless on a fresh data folder, tracing the letter A by script; what it saved
// survives the process being killed right after the letter is done.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The app with a script on a pipe: one command in, one answer out.
class Talk {
public:
    // Starts the app as a child process with its standard input and output on two pipes. If a pipe
    // cannot be made, the streams stay null and Ask answers "no app".
    explicit Talk(const fs::path& data) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            // The child gives up the parent's ends. If it kept the write end of its own input, it
            // would never see that input end.
            close(in[1]);
            close(out[0]);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::string dir = data.string();
            execl(ABJAD_BINARY, ABJAD_BINARY, "--headless", "--script", "-", "--data-dir", dir.c_str(), "--log",
                  (dir + "/log.txt").c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and stream buffers
            // copied from the test process.
            _exit(127);
        }
        // Were the parent to keep the write end of the answer pipe, fgets would wait forever on a
        // dead app instead of seeing end of file.
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    // The command pipe is closed before the wait: in the other order, an app still waiting for a
    // command and a test waiting for the app would block each other. The wait also reaps a killed
    // child.
    ~Talk() {
        if (to_) fclose(to_);
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (from_) fclose(from_);
    }

    // Blocks until one whole line comes back, so commands and answers stay in step. The flush is
    // needed because a stream on a pipe is buffered: without it the command could stay here while
    // fgets waits for its answer.
    std::string Ask(const std::string& line) {
        if (!to_ || !from_) return "no app";
        std::fputs((line + "\n").c_str(), to_);
        std::fflush(to_);
        char buffer[65536];
        if (!std::fgets(buffer, sizeof buffer, from_)) return "no answer";
        std::string answer(buffer);
        while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
        return answer;
    }
    // SIGKILL cannot be caught, so the app gets no chance to save on its way out. The destructor
    // still collects the process.
    void Kill() {
        if (pid_ > 0) kill(pid_, SIGKILL);
    }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Traces every stroke of the letter on screen from its start to its end; returns the answer of
// the last move.
std::string TraceLetterOnScreen(Talk& app) {
    std::string last;
    std::vector<std::string> strokes = Words(app.Ask("children Paths"));
    // The first word of an answer is "ok", so two words mean at least one stroke, and the loop
    // starts at 1.
    EXPECT_GE(strokes.size(), 2u);
    for (std::size_t k = 1; k < strokes.size(); ++k) {
        std::vector<std::string> p = Words(app.Ask("path " + strokes[k] + " 30"));
        // "ok" and 30 points of x and y make 61 words. The return below keeps a shorter answer
        // from being indexed past its end.
        EXPECT_EQ(p.size(), 61u) << strokes[k];
        if (p.size() != 61) return "no path";
        EXPECT_EQ(app.Ask("press-at " + p[1] + " " + p[2]), "ok");
        // Words 1 and 2 were the press, so the moves start at word 3 and cover the other 29
        // points.
        for (std::size_t i = 3; i + 1 < p.size(); i += 2) last = app.Ask("move-to " + p[i] + " " + p[i + 1] + " 0");
        // The last stroke is not released, so its final move alone must complete the letter.
        if (k + 1 < strokes.size()) {
            EXPECT_EQ(app.Ask("release"), "ok");
        }
    }
    return last;
}

TEST(TracingApp, ALetterTracedByScriptKeepsItsStarsAndOpensTheNextEvenWhenTheAppIsKilled) {
    // The process id keeps test runs going on at the same time out of each other's folders;
    // leftovers under a reused id are cleared first.
    fs::path data = fs::temp_directory_path() / ("abjad_trace_" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    {
        Talk app(data);
        EXPECT_EQ(app.Ask("load MenulisHurufBesar"), "ok");
        EXPECT_EQ(app.Ask("wait 0.5"), "ok");
        EXPECT_EQ(app.Ask("scene"), "ok MenulisHurufBesar");
        EXPECT_EQ(app.Ask("text shapeOrder"), "ok 1/26");
        EXPECT_EQ(app.Ask("sprite TracingHand"), "ok hand");
        EXPECT_EQ(app.Ask("pref Shape-huruf0-Stars"), "ok none");
        EXPECT_EQ(TraceLetterOnScreen(app), "ok");
        // The letter was finished by that last move: nothing more is asked before the kill.
        app.Kill();
    }
    {
        // A new process on the same folder knows only what the killed one had already put on disk.
        Talk app(data);
        EXPECT_EQ(app.Ask("pref Shape-huruf0-Stars"), "ok 3");
        EXPECT_EQ(app.Ask("pref Shape-huruf1-isLocked"), "ok 0");
        // rfind from position 0 matches only at the start, so this checks the first four numbers
        // and leaves the rest of the answer open.
        EXPECT_EQ(app.Ask("pref Shape-huruf0-Path-1-2").rfind("ok 0.93,0.27,0.27,1", 0), 0u);
        EXPECT_EQ(app.Ask("quit"), "ok");
    }
    // With an error code, a failed clean-up does not throw and fail the test.
    std::error_code ec;
    fs::remove_all(data, ec);
}

TEST(TracingApp, AnUntracedLetterSavesNothingAndTheScreenAnswersItsQueries) {
    fs::path data = fs::temp_directory_path() / ("abjad_trace_q_" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    {
        Talk app(data);
        EXPECT_EQ(app.Ask("load MenulisHurufKecil"), "ok");
        EXPECT_EQ(app.Ask("wait 0.3"), "ok");
        EXPECT_EQ(app.Ask("children a-Kecil"), "ok Guides Track Paths Collider TracingHand");
        EXPECT_EQ(app.Ask("children Path-1-2"), "ok Fill Start Numbers");
        // "ok" and the two coordinates.
        EXPECT_EQ(Words(app.Ask("where Path-1-2")).size(), 3u);
        EXPECT_EQ(app.Ask("active ResetConfirmDialog"), "ok true");
        EXPECT_EQ(app.Ask("tap NextButton"), "ok");  // the next letter is locked
        EXPECT_EQ(app.Ask("text shapeOrder"), "ok 1/26");
        EXPECT_EQ(app.Ask("quit"), "ok");
    }
    {
        Talk app(data);
        EXPECT_EQ(app.Ask("pref Shape-angka0-Stars"), "ok none");
        EXPECT_EQ(app.Ask("quit"), "ok");
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
