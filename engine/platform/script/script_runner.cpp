// ScriptRunner: splits each line into a command and its arguments and runs it from the table.
#include "engine/platform/script/script_runner.h"

#include <sstream>
#include <vector>

#include "engine/platform/script/scene_query.h"
#include "engine/platform/script/script_commands.h"
#include "engine/platform/script/script_words.h"
#include "engine/platform/settings.h"

namespace engine {

namespace {

// Takes text lines, runs each through the command table and counts the answers that are errors.
// Run reads the lines and hands them to Execute, which trims a line and splits off its first word;
// Dispatch then looks that word up, checks the word count and the object, and calls the command. A
// quit asked for by a command stays set and keeps Run from reading another line. Length is checked
// in Run and again in Execute, since other callers pass lines to Execute directly.
std::string TooLong(std::size_t bytes) {
    return script_words::Error("line too long: " + std::to_string(bytes) + " bytes, at most " +
                               std::to_string(ScriptRunner::kLongestLine) + "; skipped");
}

// Reads up to the next new line, keeping at most kLongestLine bytes; the rest of a longer line is
// read and dropped, never held. False at the end of the input. `length` is the whole line's.
bool ReadBoundedLine(std::istream& in, std::string& line, std::size_t& length) {
    line.clear();
    length = 0;
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return false;
    bool any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // A last line without a new line is still returned as a line; the next call, which
            // reads nothing, reports the end.
            if (!any) in.setstate(std::ios::eofbit);
            return any;
        }
        any = true;
        if (c == '\n') return true;
        // Counting goes on past the limit, which is how Run knows the kept text is cut: a line of
        // 70000 bytes leaves 65536 in `line` and 70000 in `length`.
        if (++length <= ScriptRunner::kLongestLine) line += static_cast<char>(c);
    }
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

std::string ScriptRunner::Execute(const std::string& rawLine) {
    if (rawLine.size() > kLongestLine) {
        ++errors_;
        return TooLong(rawLine.size());
    }
    std::string line = TrimText(rawLine);
    if (line.empty() || line[0] == '#') return "";
    auto space = line.find_first_of(" \t");
    std::string command = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : TrimText(line.substr(space));
    std::string answer = script_words::OneLine(Dispatch(command, rest));
    if (answer.rfind("error:", 0) == 0) ++errors_;
    return answer;
}

std::string ScriptRunner::Dispatch(const std::string& name, const std::string& rest) {
    const ScriptCommand* command = FindScriptCommand(name);
    if (!command) return script_words::Error("unknown command " + script_words::Quoted(name));
    // The command gets both the untouched text and its words; `rest` keeps inner spaces, so an
    // object name with spaces is looked up whole below.
    ScriptCall call{input_, *command, rest, Words(rest)};
    const auto count = static_cast<long long>(call.words.size());
    if (count < command->minWords || count > command->maxWords) return call.Wrong();
    if (command->ofObject && !(call.object = SceneQuery::FindActive(rest))) return script_words::NoObjectNamed(rest);
    std::string answer = command->run(call);
    quit_ = quit_ || call.quit;
    return answer;
}

void ScriptRunner::Run(std::istream& in, std::ostream& out) {
    Engine& engine = input_.engine();
    std::string line;
    std::size_t length = 0;
    while (!quit_ && !engine.quitRequested() && ReadBoundedLine(in, line, length)) {
        if (length > kLongestLine) {
            ++errors_;
            out << TooLong(length) << std::endl;
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string answer = Execute(line);
        if (!answer.empty()) out << answer << std::endl;
    }
    // Only for a quit that no command asked for: after a command's own quit, `quit_` is set and
    // nothing is added.
    if (!quit_ && engine.quitRequested()) out << kAppQuitLine << std::endl;
}

}  // namespace engine
