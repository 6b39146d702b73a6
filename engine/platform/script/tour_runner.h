// The tour: its steps read from the tour files, run in order, a screenshot and a log line per step.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/script/script_runner.h"

namespace engine {

// One screen of the tour: a name and the script lines that lead to it.
struct TourStep {
    std::string name;
    std::vector<std::string> lines;
};

// Reads a tour: script lines split into steps by "step NAME" lines. Lines before the first step
// belong to an unnamed opening step that takes no picture.
std::vector<TourStep> ParseTour(const std::string& text);
// Every *.txt of a folder, in file-name order, as one tour.
std::vector<TourStep> LoadTourFolder(const std::string& folder);

struct TourResult {
    int steps = 0;
    int screenshots = 0;
    int errors = 0;
};

// Runs each step's lines, then writes a screenshot NN_name.png into `outDir`; every command, its
// answer and each picture go to outDir/tour.log.
TourResult RunTour(ScriptHost& host, const std::vector<TourStep>& steps, const std::string& outDir);

}  // namespace engine
