// The script protocol as a table: one entry a command, with its arguments, help line and handler.
#pragma once
#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class ScriptInput;
struct ScriptCommand;

// One command being run: what it drives and what it was given.
struct ScriptCall {
    ScriptInput& input;
    const ScriptCommand& command;
    std::string rest;                // the line after the command's name, trimmed
    std::vector<std::string> words;  // `rest` split at blanks
    GameObject* object = nullptr;    // for commands of an object: the active one `rest` names
    bool quit = false;               // set by the command that ends the run

    // The reply to arguments the command cannot take: "error: NAME <wrong>".
    std::string Wrong() const;
};

struct ScriptCommand {
    static constexpr int kAnyWords = INT_MAX;

    const char* name;
    const char* args;  // as the help shows them, "" when it takes none
    const char* help;  // what it does and answers, one line; `code` marks a reply's words
    int minWords, maxWords;
    // Whether `rest` names an active object, found before the handler runs.
    bool ofObject;
    const char* wrong;  // after the name in the reply to wrong arguments: "needs X Y SECONDS"
    std::string (*run)(ScriptCall& call);
    // Answers from the scene without running frames or changing anything (the browser page may ask these).
    bool onlyReads = false;

    // "NAME ARGS", as the help and the README show it.
    std::string Usage() const;
    // The help line without its `code` marks, for a terminal.
    std::string PlainHelp() const;
};

// Every command, in the order the help lists them.
std::span<const ScriptCommand> ScriptCommands();
// The command of that name, or null.
const ScriptCommand* FindScriptCommand(std::string_view name);
// One line a command, "  NAME ARGS  help", the help column aligned.
std::string ScriptCommandsHelp();

}  // namespace engine
