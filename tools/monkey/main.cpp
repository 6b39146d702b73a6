// monkey: runs the random-input monkey over the app's scenes and prints its figures.
#include <algorithm>
#include <iostream>
#include <string>

#include "tools/monkey/monkey.h"

namespace {
// Set by SIGTERM or SIGINT: the run stops after its current input and still prints what it ran.
volatile std::sig_atomic_t stopRequested = 0;
extern "C" void RequestStop(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
    monkey::Options options;
    options.stop = &stopRequested;
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value = i + 1 < argc ? argv[i + 1] : "";
        try {
            if (arg == "--frames") {
                options.frames = std::stoull(value);
            } else if (arg == "--seed") {
                options.seed = static_cast<std::uint32_t>(std::stoul(value));
            } else if (arg == "--inputs-per-life") {
                options.inputsPerLife = std::max(1, std::stoi(value));
            } else if (arg == "--scene") {
                options.scenes.push_back(value);
            } else {
                std::cerr << "usage: monkey [--frames N] [--seed N] [--inputs-per-life N] [--scene NAME]...\n"
                             "SIGTERM or SIGINT ends the run early; it still prints the figures of what it ran.\n";
                return 2;
            }
        } catch (...) {
            std::cerr << "monkey: " << arg << " needs a number, not \"" << value << "\"\n";
            return 2;
        }
        ++i;
    }
    std::cout << monkey::Format(monkey::Run(options)) << std::flush;
    return 0;
}
