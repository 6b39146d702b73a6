// The table of script commands: what each takes, says in the help, and runs.
#include "engine/platform/script/script_commands.h"

#include <algorithm>
#include <iterator>

#include "engine/platform/script/script_handlers.h"
#include "engine/platform/script/script_words.h"

namespace engine {

namespace {

namespace h = script_handlers;
// Keeps the script commands in one constant table and derives lookup, error replies and help from
// it. A row ties a name to its handler and states how many words it takes, whether they name an
// active object and what to reply when they are wrong. FindScriptCommand picks the row, Wrong
// words its error, and ScriptCommandsHelp prints the rows in table order, so a new row shows up in
// all three without further edits. Names must stay unique, because the lookup stops at the first
// match.
constexpr int kAny = ScriptCommand::kAnyWords;
// kObject marks rows whose words together form one object's name. The drag command is kWords
// because it takes two names and a number, and so is active, which has a reply of its own for a
// name that no active object has.
constexpr bool kObject = true, kWords = false;
// Left out of rows whose handlers do more than read, such as tap, load and shot; those take the
// field's default.
constexpr bool kOnlyReads = true;

// Each: name, arguments, help line, fewest and most words, whether they name an active object,
// the reply to wrong arguments after the name, handler, and whether it only reads.
constexpr ScriptCommand kCommands[] = {
    {"wait", "SECONDS", "run frames for that many seconds",
     1, 1, kWords, "takes one number", h::Wait},
    {"frames", "N", "run N frames",
     1, 1, kWords, "takes one number", h::Frames},
    {"tap", "NAME", "press and release at the centre of the active object of that name; an error when nothing takes the press",
     1, kAny, kObject, "needs a name", h::Tap},
    {"tap-sprite", "PICTURE", "the same on the active object that shows that picture",
     1, kAny, kWords, "needs a name", h::TapSprite},
    {"tap-at", "X Y", "the same at a position in canvas units",
     2, 2, kWords, "needs X Y in canvas units, each from -1000000 to 1000000", h::TapAt},
    {"drag", "NAME NAME SECONDS", "press on one object, move to the other a step a frame, release",
     3, 3, kWords, "needs NAME NAME SECONDS", h::Drag},
    {"drag-at", "X1 Y1 X2 Y2 SECONDS", "the same between two positions in canvas units",
     5, 5, kWords, "needs X1 Y1 X2 Y2 SECONDS, positions from -1000000 to 1000000", h::DragAt},
    {"press-at", "X Y", "press there and hold",
     2, 2, kWords, "needs X Y in canvas units, each from -1000000 to 1000000", h::PressAt},
    {"move-to", "X Y SECONDS", "move the pointer there (held or not) a step a frame",
     3, 3, kWords, "needs X Y SECONDS, positions from -1000000 to 1000000", h::MoveTo},
    {"release", "", "let go of the held pointer",
     0, 0, kWords, "takes nothing", h::Release},
    {"trace", "NAME FROM TO SECONDS",
     "along that stroke's line from FROM to TO (0 start, 1 end) a step a frame; presses at FROM unless held",
     4, 4, kWords, "needs NAME, FROM and TO from 0 to 1, and SECONDS", h::Trace},
    {"key", "KEY", "press and release escape (also `back`), left, right, up, down, space or return (also `enter`)",
     1, 1, kWords, "needs escape, left, right, up or down", h::Key},
    {"text", "NAME", "`ok` and the text of that object, or of the first text inside it, on one line (a new line as `\\n`)",
     1, kAny, kObject, "needs a name", h::Text, kOnlyReads},
    {"active", "NAME", "`ok true` or `ok false`: whether an active object has that name",
     1, kAny, kWords, "needs a name", h::Active, kOnlyReads},
    {"where", "NAME", "`ok X Y`: its centre in canvas units",
     1, kAny, kObject, "needs a name", h::Where, kOnlyReads},
    {"children", "NAME", "`ok` and the names of its direct children in order, quoted when they hold a space",
     1, kAny, kObject, "needs a name", h::Children, kOnlyReads},
    {"rect", "NAME", "`ok X Y W H`: centre and size of where a press reaches it (inside its masks)",
     1, kAny, kObject, "needs a name", h::Rect, kOnlyReads},
    {"path", "NAME K", "`ok` and K points `X Y` from start to end along the line of that stroke",
     2, 2, kWords, "needs NAME and a count from 1 to 10000", h::Path, kOnlyReads},
    {"sprite", "NAME", "`ok` and the picture the first image inside it shows",
     1, kAny, kObject, "needs a name", h::Sprite, kOnlyReads},
    {"scene", "", "`ok` and the active scene's name",
     0, kAny, kWords, "", h::Scene, kOnlyReads},
    {"load", "SCENE", "load that scene and run a frame",
     1, kAny, kWords, "needs a scene name", h::Load},
    {"pref", "KEY", "`ok` and the active child's stored preference, or `ok none`",
     1, kAny, kWords, "needs a key", h::Pref, kOnlyReads},
    {"set-pref", "KEY VALUE", "store a preference of the active child: a whole number as a number, anything else as text",
     2, kAny, kWords, "needs KEY VALUE", h::SetPref},
    {"shot", "FILE.png", "write a screenshot; `ok` and the file's name",
     1, kAny, kWords, "needs a file name", h::Shot},
    {"quit", "", "end the run",
     0, kAny, kWords, "", h::Quit},
};

}  // namespace

// Testing the first character of args avoids a trailing space for commands without arguments:
// "wait SECONDS", but plain "quit".
std::string ScriptCommand::Usage() const { return *args ? std::string(name) + " " + args : name; }

std::string ScriptCommand::PlainHelp() const {
    std::string out(help);
    // The help texts mark literal words with backquotes, which are dropped here for plain output.
    std::erase(out, '`');
    return out;
}

// The table's text continues the name, so for wait the message reads "wait takes one number".
std::string ScriptCall::Wrong() const { return script_words::Error(std::string(command.name) + " " + command.wrong); }

// The span points into the constant table, so it stays valid for the whole run.
std::span<const ScriptCommand> ScriptCommands() { return kCommands; }

const ScriptCommand* FindScriptCommand(std::string_view name) {
    // Names must match exactly, including case. The result points into the table and is not the
    // caller's to free; an unknown name gives null.
    auto it = std::find_if(std::begin(kCommands), std::end(kCommands), [&](const ScriptCommand& c) { return c.name == name; });
    return it == std::end(kCommands) ? nullptr : it;
}

std::string ScriptCommandsHelp() {
    std::size_t width = 0;
    // A first pass finds the longest usage, so that the help texts line up in one column. At
    // present that is "drag-at X1 Y1 X2 Y2 SECONDS" with 27 characters.
    for (const ScriptCommand& c : kCommands) width = std::max(width, c.Usage().size());
    std::string out;
    for (const ScriptCommand& c : kCommands) {
        std::string usage = c.Usage();
        // No usage is longer than width, so the unsigned subtraction cannot wrap and at least two
        // spaces remain. With a width of 27, "quit" gets 27 + 2 - 4 = 25 spaces.
        out += "  " + usage + std::string(width + 2 - usage.size(), ' ') + c.PlainHelp() + "\n";
    }
    return out;
}

}  // namespace engine
