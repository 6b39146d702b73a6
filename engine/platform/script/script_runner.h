// ScriptRunner: drives the app by text commands, one a line, each answered with one line.
#pragma once
#include <istream>
#include <ostream>
#include <string>

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/platform/script/script_host.h"

namespace engine {

// Drives the app by text commands, one a line, each answered with one line "ok ..." or
// "error: ...". Commands run between frames; every wait is a whole number of fixed frames.
//
//   wait SECONDS | frames N | tap NAME | tap-sprite SPRITE | tap-at X Y
//   drag NAME NAME SECONDS | drag-at X1 Y1 X2 Y2 SECONDS | key escape|left|right|up|down
//   press-at X Y | move-to X Y SECONDS | release
//   text NAME | active NAME | where NAME | children NAME | path NAME K | sprite NAME
//   scene | load SCENE | pref KEY | set-pref KEY VALUE | shot FILE.png | quit
//
// When the app quits by itself the run stops after one line saying so.
//
// Positions (tap-at, drag-at, press-at, move-to and the answers of where and path) are canvas
// units of the reference resolution, origin bottom left.
// Blank lines and lines starting with '#' are skipped without an answer.
class ScriptRunner {
public:
    explicit ScriptRunner(ScriptHost& host) : host_(host) {}

    // The answer to one line (empty for blank and comment lines).
    std::string Execute(const std::string& line);
    // Runs lines until the end of the input, "quit", or the app quitting; answers go to `out`.
    void Run(std::istream& in, std::ostream& out);

    // The last line of a run that ends because the app quit by itself (a tap on its quit button).
    static constexpr const char* kAppQuitLine = "stopped: the app quit by itself";

    bool quitRequested() const { return quit_; }
    // Errors answered so far.
    int errorCount() const { return errors_; }

private:
    std::string Dispatch(const std::string& command, const std::string& rest);
    void Frames(int n);
    void Tap(Vector2 screen);
    void Drag(Vector2 from, Vector2 to, float seconds);
    void Key(KeyCode key);
    void Press(Vector2 screen);
    void MoveTo(Vector2 screen, float seconds);
    void Release();
    int FramesFor(float seconds) const;

    ScriptHost& host_;
    Vector2 pointer_;  // screen pixels, where the last command left the pointer
    bool held_ = false;
    bool quit_ = false;
    int errors_ = 0;
};

}  // namespace engine
