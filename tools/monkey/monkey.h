// The monkey: seeded random taps, drags, touches, keys and scene loads over every registered scene.
#pragma once
#include <csignal>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace monkey {

struct Options {
    std::uint64_t frames = 100000;  // frames to run in all
    std::uint32_t seed = 1;
    int inputsPerLife = 400;  // then a fresh engine starts (also after the app quits by itself)
    std::vector<std::string> scenes;  // first scenes to start lives in; empty: every registered one
    // When set and it turns non-zero, the run stops after the current input (a signal asked it to).
    const volatile std::sig_atomic_t* stop = nullptr;
};

struct Report {
    std::uint64_t frames = 0;
    int lives = 0;
    int quits = 0;  // lives that ended with the app quitting by itself
    std::map<std::string, std::uint64_t> framesIn;  // by active scene
    std::map<std::string, int> warnings, errors;  // by kind: the text with names and numbers blanked
};

// Runs the monkey to the end; a crash or a sanitizer report ends the process instead.
Report Run(const Options& options);

// "name 'X' at 12" -> "name '*' at #": what is left is the kind of the message.
std::string KindOf(const std::string& text);

// One line a figure: "frames N", "scene NAME N", "warning KIND N", ...
std::string Format(const Report& report);

}  // namespace monkey
