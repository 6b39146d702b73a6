// Prints the manual page: man_page VERSION DATE > abjad.6
#include <iostream>

#include "engine/platform/script/script_commands.h"
#include "engine/platform/sdl/launch_options.h"
#include "packaging/man_page.h"

// Prints the manual page to standard output from the launch usage text and the script command
// table; with anything but two arguments it prints a usage line and returns 2.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: man_page VERSION DATE\n";
        return 2;
    }
    std::vector<packaging::ManEntry> commands;
    for (const engine::ScriptCommand& c : engine::ScriptCommands()) commands.push_back({c.Usage(), c.PlainHelp()});
    std::cout << packaging::ManPage(packaging::OptionRows(engine::LaunchUsage("abjad")), commands, argv[1], argv[2]);
    return 0;
}
