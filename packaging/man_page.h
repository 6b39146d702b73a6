// The manual page (roff, section 6) written from the same option and command tables as --help.
#pragma once
#include <string>
#include <vector>

namespace packaging {

// One row of a table the page lists: what is typed, and what it does.
struct ManEntry {
    std::string usage;
    std::string does;
};

// The option rows of a usage text: its lines "  --name VALUE   what it does", in order.
std::vector<ManEntry> OptionRows(const std::string& usage);

// The whole page for that version and date (YYYY-MM-DD).
std::string ManPage(const std::vector<ManEntry>& options, const std::vector<ManEntry>& commands,
                    const std::string& version, const std::string& date);

}  // namespace packaging
