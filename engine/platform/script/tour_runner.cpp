// The tour: parsing the step files and running every step with its screenshot.
#include "engine/platform/script/tour_runner.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/debug.h"
#include "engine/core/safe_file.h"
#include "engine/platform/settings.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Keeps file names portable whatever a step is called.
std::string FileSafe(const std::string& name) {
    std::string out;
    for (char c : name) {
        // Works byte by byte, so "Main menu" becomes "Main_menu" and a letter of two UTF-8 bytes
        // becomes two underscores. Different names may end up alike; the number RunTour puts in
        // front keeps their files apart.
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        out += plain ? c : '_';
    }
    return out.empty() ? "step" : out;
}

}  // namespace

std::vector<TourStep> ParseTour(const std::string& text) {
    std::vector<TourStep> steps;
    std::istringstream in(text);
    for (std::string raw; std::getline(in, raw);) {
        std::string line = TrimText(raw);
        if (line.empty() || line[0] == '#') continue;
        // The word must stand alone or be followed by a space or tab; a line such as "stepper 2"
        // stays a script line. The 4 below is the length of "step".
        if (line == "step" || line.rfind("step ", 0) == 0 || line.rfind("step\t", 0) == 0) {
            steps.push_back({TrimText(line.substr(4)), {}});
            if (steps.back().name.empty()) steps.back().name = "step";
            continue;
        }
        // Only lines before the first "step" get here with no step to join. The empty name marks a
        // step without a picture, which is why a bare "step" is given a name above.
        if (steps.empty()) steps.push_back({"", {}});
        steps.back().lines.push_back(line);
    }
    return steps;
}

std::vector<TourStep> LoadTourFolder(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A loop of links or an entry that cannot be looked at is skipped with a warning.
    fs::directory_iterator it(folder, ec), end;
    if (ec) {
        Debug::LogWarning("No tour folder " + folder + ": " + ec.message());
        return {};
    }
    for (; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".txt") continue;
        // A separate error code: one set in `ec` would end the listing at the first entry that
        // fails.
        std::error_code kind;
        if (it->is_regular_file(kind)) files.push_back(it->path());
        else if (kind) Debug::LogWarning("Skipping the tour file " + it->path().string() + " (" + kind.message() + ")");
    }
    if (ec) Debug::LogWarning("Cannot list the tour folder " + folder + " fully: " + ec.message());
    // Directory iteration gives no particular order, so sorting is what makes the tour the same on
    // every run.
    std::sort(files.begin(), files.end());
    std::vector<TourStep> steps;
    for (auto& file : files) {
        FileRead text = ReadRegularFile(file.string(), file_limits::kSettings);
        if (!text.ok()) {
            Debug::LogWarning("Cannot read the tour file " + file.string() + (text.why.empty() ? "" : " (" + text.why + ")"));
            continue;
        }
        auto part = ParseTour(text.bytes);
        // Each file is parsed on its own, so lines before the first "step" of a later file form an
        // unnamed step in mid-tour and are not added to the previous file's last step.
        steps.insert(steps.end(), part.begin(), part.end());
    }
    return steps;
}

TourResult RunTour(ScriptHost& host, const std::vector<TourStep>& steps, const std::string& outDir) {
    TourResult result;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    std::ofstream log(fs::path(outDir) / "tour.log");
    // Only a warning: the steps still run and the result is still counted without a log.
    if (!log) Debug::LogWarning("Cannot write " + (fs::path(outDir) / "tour.log").string());

    // An error the app logs (a scene that cannot load, a missing clip) fails the tour like a failed command.
    int loggedErrors = 0;
    // The sink holds references to `log` and `loggedErrors`, so it has to be removed before this
    // function returns. An error logged while a command runs appears above that command's own
    // line, which is written after Execute returns.
    std::uint64_t sink = Debug::AddSink([&](const LogLine& line) {
        if (line.level != LogLevel::Error) return;
        ++loggedErrors;
        log << "  error logged: " << line.text << "\n";
    });

    ScriptRunner runner(host);
    int number = 0;
    for (const TourStep& step : steps) {
        // Checked between steps only: after a quit, the remaining lines of the current step still
        // go to Execute and its picture is still tried.
        if (host.engine().quitRequested() || runner.quitRequested()) {
            log << "the app quit; the tour stops here\n";
            break;
        }
        bool pictured = !step.name.empty();
        if (pictured) {
            ++number;
            log << "step " << number << " " << step.name << "\n";
        }
        // Counts unnamed steps too, while `number` counts only named ones, so an opening step does
        // not shift the picture numbers.
        ++result.steps;
        for (const std::string& line : step.lines) {
            std::string answer = runner.Execute(line);
            log << "  " << line << " -> " << answer << "\n";
        }
        if (!pictured) continue;
        char prefix[16];
        // Two digits at least: 7 gives "07_" and 100 gives "100_".
        std::snprintf(prefix, sizeof prefix, "%02d_", number);
        fs::path file = fs::path(outDir) / (prefix + FileSafe(step.name) + ".png");
        std::string why;
        if (host.SaveScreenshot(file.string(), why)) {
            ++result.screenshots;
            log << "  picture " << file.filename().string() << " (scene " << SceneManager::activeSceneName() << ")\n";
        } else {
            ++result.errors;
            log << "  no picture: " << why << "\n";
        }
    }
    Debug::RemoveSink(sink);
    // Missed pictures are already in `result.errors`: 1 of them, 2 failed commands and 1 logged
    // error make 4.
    result.errors += runner.errorCount() + loggedErrors;
    log << "tour done: " << result.screenshots << " pictures, " << result.errors << " errors\n";
    return result;
}

}  // namespace engine
