// ScriptRunner: drives the app by text commands, one a line, each answered with one line.
#pragma once
#include <istream>
#include <ostream>
#include <string>

#include "engine/platform/script/script_host.h"
#include "engine/platform/script/script_input.h"

namespace engine {

// Drives the app by text commands, one a line, each answered with one line "ok ..." or
// "error: ...". Commands run between frames; every wait is a whole number of fixed frames.
// The commands are the table of script_commands.cpp (`--help` lists them).
//
// When the app quits by itself the run stops after one line saying so.
// Positions (tap-at, drag-at, press-at, move-to and the answers of where and path) are canvas
// units of the reference resolution, origin bottom left.
// Blank lines and lines starting with '#' are skipped without an answer.
class ScriptRunner {
public:
    explicit ScriptRunner(ScriptHost& host) : input_(host) {}

    // The longest line taken; a longer one is answered with an error and skipped whole.
    static constexpr std::size_t kLongestLine = 64 * 1024;

    // The answer to one line (empty for blank and comment lines), always one line itself.
    std::string Execute(const std::string& line);
    // Runs lines until the end of the input, "quit", or the app quitting; answers go to `out`.
    void Run(std::istream& in, std::ostream& out);

    // The last line of a run that ends because the app quit by itself (a tap on its quit button).
    static constexpr const char* kAppQuitLine = "stopped: the app quit by itself";

    bool quitRequested() const { return quit_; }
    // Errors answered so far.
    int errorCount() const { return errors_; }

private:
    std::string Dispatch(const std::string& name, const std::string& rest);

    ScriptInput input_;
    bool quit_ = false;
    int errors_ = 0;
};

}  // namespace engine
