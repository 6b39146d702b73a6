// The table of script commands against what people read: the README's script table and --help.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/platform/script/script_commands.h"
#include "engine/platform/sdl/launch_options.h"

namespace engine {
namespace {

// Holds the script command table against the two texts people read, the README and the usage text.
// One helper collects the README's rows by command name, another builds the row each table entry
// should have, and the two are compared as whole lines, so even a changed space fails. Bars in
// usage and help are escaped because a bare one would end a Markdown table cell. Lookup by name is
// checked as well, against the same table.
std::string EscapeBars(const std::string& s) {
    std::string out;
    for (char ch : s) out += ch == '|' ? std::string("\\|") : std::string(1, ch);
    return out;
}

// The README row of a command: its usage as code, then its help line.
std::string ReadmeRow(const ScriptCommand& c) { return "| `" + EscapeBars(c.Usage()) + "` | " + EscapeBars(c.help) + " |"; }

// The rows of the first table after the "**Scripts**" paragraph, by the command they start with.
std::map<std::string, std::string> ReadmeScriptRows(const std::filesystem::path& readme) {
    std::ifstream in(readme);
    std::map<std::string, std::string> rows;
    bool inSection = false, inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("**Scripts**", 0) == 0) inSection = true;
        if (!inSection) continue;
        // Prose between the heading and the table is skipped; the first line without a leading bar
        // after the table ends the search, which keeps later tables out.
        if (line.rfind("|", 0) != 0) {
            if (inTable) break;
            continue;
        }
        inTable = true;
        if (line.rfind("| `", 0) != 0) continue;  // the header and its rule
        // The name starts at index 3 and stops at a space or the closing backtick: for tap
        // followed by a space at index 6, three characters are taken.
        std::string name = line.substr(3, line.find_first_of(" `", 3) - 3);
        rows[name] = line;
    }
    return rows;
}

TEST(ScriptCommands, EachNameIsFoundAndWrongArgumentsHaveAReply) {
    std::set<std::string> names;
    for (const ScriptCommand& c : ScriptCommands()) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name << " is in the table twice";
        // Addresses are compared, so the lookup must give the table's own entry and not an equal
        // copy.
        EXPECT_EQ(FindScriptCommand(c.name), &c) << c.name;
        bool checksArguments = c.minWords > 0 || c.maxWords != ScriptCommand::kAnyWords;
        EXPECT_EQ(checksArguments, *c.wrong != '\0') << c.name << ": a command that can be given wrong arguments says how";
    }
    EXPECT_EQ(FindScriptCommand("Wait"), nullptr);
    EXPECT_EQ(FindScriptCommand(""), nullptr);
}

TEST(ScriptCommands, TheReadmeHasOneRowForEachAsTheTableSaysIt) {
    auto readme = std::filesystem::path(__FILE__).parent_path() / "../../../README.md";
    ASSERT_TRUE(std::filesystem::exists(readme)) << readme;
    std::map<std::string, std::string> rows = ReadmeScriptRows(readme);
    for (const ScriptCommand& c : ScriptCommands()) {
        auto it = rows.find(c.name);
        if (it == rows.end()) {
            ADD_FAILURE() << "README.md has no row for the script command " << c.name << "; add:\n" << ReadmeRow(c);
            continue;
        }
        EXPECT_EQ(it->second, ReadmeRow(c)) << "README.md's row for " << c.name << " is not what the command table says";
        // Matched rows are removed, so whatever is left after the loop names no command.
        rows.erase(it);
    }
    for (const auto& [name, row] : rows) ADD_FAILURE() << "README.md lists " << name << ", which is no script command:\n" << row;
}

TEST(ScriptCommands, HelpListsEveryCommandWithItsHelpLine) {
    std::string usage = LaunchUsage("abjad");
    for (const ScriptCommand& c : ScriptCommands()) {
        // The line break and two spaces tie the match to the start of a line; the closing space
        // keeps tap from matching tap-at.
        auto at = usage.find("\n  " + c.Usage() + " ");
        ASSERT_NE(at, std::string::npos) << c.name;
        std::string line = usage.substr(at + 1, usage.find('\n', at + 1) - at - 1);
        std::string help = c.PlainHelp();
        EXPECT_EQ(line.substr(line.size() - help.size()), help) << line;
    }
}

}  // namespace
}  // namespace engine
