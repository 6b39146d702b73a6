// Tests of the manual page: the rows it takes from the usage text, and how it writes them in roff.
#include <gtest/gtest.h>

#include "engine/platform/script/script_commands.h"
#include "engine/platform/sdl/launch_options.h"
#include "packaging/man_page.h"

namespace packaging {
namespace {

// Takes rows out of a usage text with OptionRows, hands them to ManPage and searches the page for
// the exact roff lines. The three tests cover the splitting of rows, the completeness of the page
// against the app's real usage text and command table, and the escaping.
TEST(ManPage, TakesTheOptionRowsOfAUsageText) {
    // The script command is indented like an option but has no leading dashes, so it must not
    // become a fourth row.
    const std::string usage =
        "usage: abjad [options]\n"
        "  --headless             no window\n"
        "  --window WxH           window size in pixels (default 1280x720)\n"
        "  --help\n"
        "\nscript commands (--script), one a line:\n"
        "  wait SECONDS  run frames\n";
    std::vector<ManEntry> rows = OptionRows(usage);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].usage, "--headless");
    EXPECT_EQ(rows[0].does, "no window");
    // A single space belongs to the usage; the wider gap starts the description.
    EXPECT_EQ(rows[1].usage, "--window WxH");
    EXPECT_EQ(rows[1].does, "window size in pixels (default 1280x720)");
    EXPECT_EQ(rows[2].usage, "--help");
    // An option without a description keeps its row, with an empty text.
    EXPECT_EQ(rows[2].does, "");
}

// Every row --help shows is on the page, options and script commands alike, each as a tagged entry.
TEST(ManPage, ListsEverythingTheHelpShows) {
    const std::string usage = engine::LaunchUsage("abjad");
    std::vector<ManEntry> commands;
    for (const engine::ScriptCommand& c : engine::ScriptCommands()) commands.push_back({c.Usage(), c.PlainHelp()});
    std::vector<ManEntry> options = OptionRows(usage);
    const std::string page = ManPage(options, commands, "9.8.7", "2030-01-02");

    EXPECT_EQ(page.rfind(".TH ABJAD 6 \"2030-01-02\" \"abjad 9.8.7\"", 0), 0u) << page.substr(0, 80);
    std::size_t optionLines = 0;
    // Counts the option lines straight from the text, so a row that OptionRows drops shows up as a
    // difference.
    for (std::size_t at = usage.find("\n  --"); at != std::string::npos; at = usage.find("\n  --", at + 1)) ++optionLines;
    EXPECT_EQ(options.size(), optionLines);
    for (const auto* table : {&options, &commands})
        for (const ManEntry& row : *table) {
            // Repeats the escaping on its own instead of asking ManPage: "--help" becomes
            // "\-\-help" and a backslash becomes "\e".
            const auto roff = [](const std::string& text) {
                std::string out;
                for (char c : text) out += c == '-' ? std::string("\\-") : c == '\\' ? std::string("\\e") : std::string(1, c);
                return out;
            };
            const std::string usageRoff = roff(row.usage), doesRoff = roff(row.does);
            EXPECT_NE(page.find(".TP\n.B " + usageRoff + "\n" + doesRoff + "\n"), std::string::npos) << row.usage;
        }
    EXPECT_NE(page.find(".B \\-\\-version\n"), std::string::npos);
}

// In roff a line that begins with a dot or an apostrophe is a request, so "\&", which prints
// nothing, goes in front of it. A backslash would start an escape.
TEST(ManPage, KeepsRoffFromReadingTheTextAsRequests) {
    struct Case {
        const char* does;
        const char* written;
    } cases[] = {
        {".hidden", "\\&.hidden\n"},
        {"'quoted", "\\&'quoted\n"},
        {"a\\b", "a\\eb\n"},
        {"x-y", "x\\-y\n"},
    };
    for (const Case& c : cases) {
        const std::string page = ManPage({{"--o", c.does}}, {}, "1", "2000-01-01");
        // The search includes the line before, so the description is checked from its very first
        // character.
        EXPECT_NE(page.find(".B \\-\\-o\n" + std::string(c.written)), std::string::npos) << c.does;
    }
}

}  // namespace
}  // namespace packaging
