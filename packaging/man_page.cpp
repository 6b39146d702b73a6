// The manual page (roff, section 6) written from the same option and command tables as --help.
#include "packaging/man_page.h"

#include <sstream>

namespace packaging {

namespace {

// Text as roff shows it: backslashes doubled, minus signs kept as such, and no line that starts
// with a dot or a quote (those would be read as requests).
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

void Rows(std::ostringstream& out, const std::vector<ManEntry>& rows) {
    for (const ManEntry& row : rows) out << ".TP\n.B " << Roff(row.usage) << "\n" << Roff(row.does) << "\n";
}

}  // namespace

std::vector<ManEntry> OptionRows(const std::string& usage) {
    std::vector<ManEntry> rows;
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  --", 0) != 0) continue;
        // The usage column ends at the first run of two blanks.
        std::size_t gap = line.find("  ", 2);
        std::size_t text = gap == std::string::npos ? std::string::npos : line.find_first_not_of(' ', gap);
        if (text == std::string::npos) {
            rows.push_back({line.substr(2), ""});
            continue;
        }
        rows.push_back({line.substr(2, gap - 2), line.substr(text)});
    }
    return rows;
}

std::string ManPage(const std::vector<ManEntry>& options, const std::vector<ManEntry>& commands,
                    const std::string& version, const std::string& date) {
    std::ostringstream out;
    out << ".TH ABJAD 6 \"" << date << "\" \"abjad " << version << "\" \"Games Manual\"\n"
        << ".SH NAME\nabjad \\- the alphabet game for children\n"
        << ".SH SYNOPSIS\n.B abjad\n[\\fIoptions\\fR]\n"
        << ".SH DESCRIPTION\n"
           "The letters A to Z with pictures and spoken names, letter tracing with stars and an album,\n"
           "a matching game, a balloon game and a shadow game. Texts and voice are Indonesian, with\n"
           "English as a second voice. Without options it opens a window with sound.\n"
        << ".SH OPTIONS\n";
    Rows(out, options);
    out << ".SH SCRIPT COMMANDS\n"
           "With \\fB\\-\\-script\\fR the app reads one command a line and answers each with one line\n"
           "\\(lqok ...\\(rq or \\(lqerror: ...\\(rq. Positions are canvas units of the 1920 x 1080\n"
           "reference, origin bottom left.\n";
    Rows(out, commands);
    out << ".SH ENVIRONMENT\n"
           ".TP\n.B ABJAD_ASSETS\nthe folder of the app's pictures and sounds, in place of the installed one\n"
           ".SH FILES\n"
           ".TP\n.I $XDG_DATA_HOME/abjad\nthe child's progress and the preferences (default \\fI~/.local/share/abjad\\fR)\n"
           ".TP\n.I $XDG_CACHE_HOME/abjad\npictures drawn at a size, for faster starts; always safe to delete "
           "(default \\fI~/.cache/abjad\\fR)\n"
        << ".SH EXIT STATUS\n0 on success, 1 when the app could not start or the tour found an error, 2 for bad arguments.\n";
    return out.str();
}

}  // namespace packaging
