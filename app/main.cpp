// The abjad app: reads the command line, prepares the engine and runs it on SDL.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/app_settings.h"
#include "engine/core/all.h"
#include "engine/platform/sdl/asset_folder.h"
#include "engine/platform/sdl/launch_options.h"
#include "engine/platform/sdl/sdl_app.h"
#include "parents/backup.h"
#include "scenes/all_scenes.h"

namespace {

int BadArguments(const std::string& why) {
    std::cerr << "abjad: " << why << "\n" << engine::LaunchUsage("abjad");
    return 2;
}

// Keeps the log file's sink registered while the file is open.
struct LogSink {
    std::uint64_t id = 0;
    LogSink() = default;
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink() {
        if (id) engine::Debug::RemoveSink(id);
    }
};

// The log file, closed last.
struct LogFile {
    std::FILE* file = nullptr;
    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile() {
        if (file) std::fclose(file);
    }
};

// `prefix` + six random characters, made new by mkdtemp (so it is surely ours), or empty.
std::string MakeFreshFolder(const std::string& prefix) {
    std::string name = prefix + "XXXXXX";
    return ::mkdtemp(name.data()) ? name : "";
}

// The tour's own data folder: removed at the end of the run, and only because the run made it.
struct TourData {
    std::string folder;
    TourData() = default;
    TourData(const TourData&) = delete;
    TourData& operator=(const TourData&) = delete;
    ~TourData() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
};

// $XDG_CACHE_HOME/abjad, else ~/.cache/abjad, else none.
std::string DefaultCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/abjad";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/abjad";
    return "";
}

// $XDG_DATA_HOME/abjad, else ~/.local/share/abjad, else a folder in the current directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/abjad";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/abjad";
    return ".abjad";
}

// --export and --import: the backup from the command line, where the one typing is the parent.
int RunBackup(const engine::LaunchOptions& options, engine::Preferences& prefs) {
    // An empty backup, or an import dropped by the read that comes back, would both look done.
    if (prefs.readFailed()) {
        std::cerr << "abjad: the saved progress cannot be read just now; nothing done\n";
        return 2;
    }
    if (!options.exportBackup.empty()) {
        std::string why;
        if (!engine::WriteFileAtomically(options.exportBackup, parents::ExportBackup(prefs), why)) {
            std::cerr << "abjad: cannot write the backup " << options.exportBackup << ": " << why << "\n";
            return 2;
        }
        return 0;
    }
    const engine::FileRead read = engine::ReadRegularFile(options.importBackup, parents::kBackupLimit);
    if (!read.ok()) {
        std::cerr << "abjad: cannot read the backup " << options.importBackup << ": "
                  << (read.why.empty() ? "no such file" : read.why) << "\n";
        return 2;
    }
    const parents::BackupCheck check = parents::ReadBackup(read.bytes);
    if (!check.ok) {
        std::cerr << "abjad: backup refused, nothing changed: " << check.error << "\n";
        return 2;
    }
    if (!prefs.saving()) {
        std::cerr << "abjad: another copy of the app is using the data folder; nothing changed\n";
        return 2;
    }
    if (!parents::ApplyBackup(prefs, check.entries) || !prefs.Flush()) {
        std::cerr << "abjad: the imported progress could not be saved\n";
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::LaunchParse parsed = engine::ParseLaunchOptions(args);
    if (!parsed.error.empty()) return BadArguments(parsed.error);
    const engine::LaunchOptions& options = parsed.options;
    if (options.help) {
        std::cout << engine::LaunchUsage("abjad");
        return 0;
    }
    if (options.version) {
        std::cout << "abjad " << ABJAD_VERSION << "\n";
        return 0;
    }

    // The terminal gets warnings and errors; the whole log goes to --log, or to the terminal with --verbose.
    engine::Debug::SetEchoLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    // Opened before the engine so that it outlives every line the engine writes. Only a plain file or
    // a new one: a link, a FIFO or a folder there gets a warning and the log stays on the terminal.
    LogFile logFile;
    LogSink logSink;
    TourData tourData;  // goes after the engine, which saves into it to the end
    engine::Engine engine;
    if (!options.log.empty()) {
        std::string why;
        const int fd = engine::OpenRegularFileToWrite(options.log, why);
        logFile.file = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
        if (fd >= 0 && !logFile.file) ::close(fd);
        if (!logFile.file) {
            engine::Debug::SetEchoLevel(engine::LogLevel::Info);
            engine::Debug::LogWarning("Not writing the log to " + options.log + " (" +
                                      (why.empty() ? std::string("cannot open it") : why) +
                                      "); it goes to the terminal instead");
        } else {
            logSink.id = engine::Debug::AddSink([&logFile](const engine::LogLine& line) {
                const char* level = line.level == engine::LogLevel::Error     ? "error: "
                                    : line.level == engine::LogLevel::Warning ? "warning: "
                                                                              : "";
                std::fprintf(logFile.file, "%s%s\n", level, line.text.c_str());
                std::fflush(logFile.file);
            });
        }
    }

    // The tour is a fixed walk, so it gets a fixed seed: the same pictures every time.
    std::optional<std::uint32_t> chosenSeed = options.seed;
    if (!chosenSeed && !options.tour.empty()) chosenSeed = 1;
    std::uint32_t seed = chosenSeed.value_or(static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ std::chrono::system_clock::now().time_since_epoch().count()));
    engine.random().Seed(seed);
    engine::Random::InitState(seed);

    std::error_code ec;
    std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    if (!options.tour.empty() && options.dataDir.empty()) {
        // The tour plays the games: it starts from a first run in a folder of its own making, and
        // never touches the child's progress nor anything already in DIR.
        std::filesystem::create_directories(options.tour, ec);
        tourData.folder = MakeFreshFolder((std::filesystem::path(options.tour) / "data.").string());
        if (tourData.folder.empty()) return BadArguments("cannot make a data folder for the tour in " + options.tour);
        dataDir = tourData.folder;
    }
    std::filesystem::create_directories(dataDir, ec);
    if (ec) engine::Debug::LogWarning("Cannot make the data folder " + dataDir + ": " + ec.message());
    engine.appHooks().dataPath = dataDir;
    engine.appHooks().cachePath = DefaultCacheDir();
    // A second copy on the same folder would undo the first one's saves: it plays without saving.
    engine.SetPreferences(engine::Preferences::OpenInFolder(dataDir));
    if (!options.exportBackup.empty() || !options.importBackup.empty()) return RunBackup(options, engine.prefs());

    std::string assetFolder = engine::sdl::FindAssetFolder();
    if (!options.settings.empty() && !std::filesystem::is_regular_file(options.settings, ec))
        return BadArguments("no settings file " + options.settings);
    app::LoadAppSettings(options.settings, assetFolder);

    RegisterAllScenes(engine.registry());
    std::string scene = options.scene.empty() ? FirstSceneName() : options.scene;
    if (!engine.registry().Has(scene)) return BadArguments("no scene named \"" + scene + "\"");
    if (!options.script.empty() && options.script != "-" && !std::filesystem::is_regular_file(options.script, ec))
        return BadArguments("no script file " + options.script);

    return engine::sdl::RunApp(engine, options, scene, assetFolder);
}
