// LaunchOptions: what the command line asks of a run.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the command line asks of a run.
struct LaunchOptions {
    bool headless = false;
    int width = 1280, height = 720;
    std::string scene;
    std::optional<double> seconds;
    std::string screenshot;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    std::string settings;
    std::string script;  // "-" reads standard input
    std::string tour;    // implies headless
    std::string log;
    bool verbose = false;  // info lines on standard error too, not only warnings and errors
    std::string renderer = "auto";  // auto | software | accelerated
    std::string exportBackup;  // write the backup there and stop
    std::string importBackup;  // check the backup there, import all of it, and stop
    bool help = false;
    bool version = false;  // print the app's version and stop
};

struct LaunchParse {
    LaunchOptions options;
    std::string error;  // empty when the arguments were good
};

// Reads the arguments after the program name; "--name value" and "--name=value" both work.
LaunchParse ParseLaunchOptions(const std::vector<std::string>& args);
std::string LaunchUsage(const std::string& program);

}  // namespace engine
