// The table of script commands: what each takes, says in the help, and runs.
#include "engine/platform/script/script_commands.h"

#include <algorithm>
#include <array>

#include "engine/platform/script/script_handlers.h"
#include "engine/platform/script/script_words.h"

namespace engine {

namespace {

namespace h = script_handlers;
constexpr int kAny = ScriptCommand::kAnyWords;
constexpr bool kOfObject = true;

constexpr std::array kCommands = {
    ScriptCommand{"wait", "SECONDS", "run frames for that many seconds", 1, 1, false, "takes one number", h::Wait},
    ScriptCommand{"frames", "N", "run N frames", 1, 1, false, "takes one number", h::Frames},
    ScriptCommand{"tap", "NAME", "press and release at the centre of the active object of that name", 1, kAny, kOfObject,
                  "needs a name", h::Tap},
    ScriptCommand{"tap-sprite", "PICTURE", "the same on the active object that shows that picture", 1, kAny, false,
                  "needs a name", h::TapSprite},
    ScriptCommand{"tap-at", "X Y", "the same at a position in canvas units", 2, 2, false,
                  "needs X Y in canvas units, each from -1000000 to 1000000", h::TapAt},
    ScriptCommand{"drag", "NAME NAME SECONDS", "press on one object, move to the other a step a frame, release", 3, 3,
                  false, "needs NAME NAME SECONDS", h::Drag},
    ScriptCommand{"drag-at", "X1 Y1 X2 Y2 SECONDS", "the same between two positions in canvas units", 5, 5, false,
                  "needs X1 Y1 X2 Y2 SECONDS, positions from -1000000 to 1000000", h::DragAt},
    ScriptCommand{"press-at", "X Y", "press there and hold", 2, 2, false,
                  "needs X Y in canvas units, each from -1000000 to 1000000", h::PressAt},
    ScriptCommand{"move-to", "X Y SECONDS", "move the pointer there (held or not) a step a frame", 3, 3, false,
                  "needs X Y SECONDS, positions from -1000000 to 1000000", h::MoveTo},
    ScriptCommand{"release", "", "let go of the held pointer", 0, 0, false, "takes nothing", h::Release},
    ScriptCommand{"trace", "NAME FROM TO SECONDS",
                  "along that stroke's line from FROM to TO (0 start, 1 end) a step a frame; presses at FROM unless held",
                  4, 4, false, "needs NAME, FROM and TO from 0 to 1, and SECONDS", h::Trace},
    ScriptCommand{"key", "KEY",
                  "press and release escape (also `back`), left, right, up, down, space or return (also `enter`)",
                  1, 1, false, "needs escape, left, right, up or down", h::Key},
    ScriptCommand{"text", "NAME", "`ok` and the text of that object, or of the first text inside it", 1, kAny, kOfObject,
                  "needs a name", h::Text},
    ScriptCommand{"active", "NAME", "`ok true` or `ok false`: whether an active object has that name", 1, kAny, false,
                  "needs a name", h::Active},
    ScriptCommand{"where", "NAME", "`ok X Y`: its centre in canvas units", 1, kAny, kOfObject, "needs a name", h::Where},
    ScriptCommand{"children", "NAME", "`ok` and the names of its direct children in order, quoted when they hold a space",
                  1, kAny, kOfObject, "needs a name", h::Children},
    ScriptCommand{"rect", "NAME",
                  "`ok X Y W H`: centre and size of where a press reaches it (inside its masks)", 1,
                  kAny, kOfObject, "needs a name", h::Rect},
    ScriptCommand{"path", "NAME K", "`ok` and K points `X Y` from start to end along the line of that stroke", 2, 2, false,
                  "needs NAME and a count from 1 to 10000", h::Path},
    ScriptCommand{"sprite", "NAME", "`ok` and the picture the first image inside it shows", 1, kAny, kOfObject,
                  "needs a name", h::Sprite},
    ScriptCommand{"scene", "", "`ok` and the active scene's name", 0, kAny, false, "", h::Scene},
    ScriptCommand{"load", "SCENE", "load that scene and run a frame", 1, kAny, false, "needs a scene name", h::Load},
    ScriptCommand{"pref", "KEY", "`ok` and the stored preference, or `ok none`", 1, kAny, false, "needs a key", h::Pref},
    ScriptCommand{"set-pref", "KEY VALUE", "store a preference: a whole number as a number, anything else as text", 2,
                  kAny, false, "needs KEY VALUE", h::SetPref},
    ScriptCommand{"shot", "FILE.png", "write a screenshot; `ok` and the file's name", 1, kAny, false,
                  "needs a file name", h::Shot},
    ScriptCommand{"quit", "", "end the run", 0, kAny, false, "", h::Quit},
};

std::string Usage(const ScriptCommand& c) { return *c.args ? std::string(c.name) + " " + c.args : c.name; }

// The help as plain text: the README shows the `code` marks, a terminal does not need them.
std::string Plain(const char* help) {
    std::string out(help);
    std::erase(out, '`');
    return out;
}

}  // namespace

std::string ScriptCall::Wrong() const { return script_words::Error(std::string(command.name) + " " + command.wrong); }

std::span<const ScriptCommand> ScriptCommands() { return kCommands; }

const ScriptCommand* FindScriptCommand(std::string_view name) {
    auto it = std::find_if(kCommands.begin(), kCommands.end(), [&](const ScriptCommand& c) { return c.name == name; });
    return it == kCommands.end() ? nullptr : &*it;
}

std::string ScriptCommandsHelp() {
    std::size_t width = 0;
    for (const ScriptCommand& c : kCommands) width = std::max(width, Usage(c).size());
    std::string out;
    for (const ScriptCommand& c : kCommands) {
        std::string usage = Usage(c);
        out += "  " + usage + std::string(width + 2 - usage.size(), ' ') + Plain(c.help) + "\n";
    }
    return out;
}

}  // namespace engine
