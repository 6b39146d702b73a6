// The command line: parsing the options and the usage text.
#include "engine/platform/sdl/launch_options.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/core/number_text.h"
#include "engine/platform/script/script_commands.h"

namespace engine {

namespace {

// Both bounds are inclusive and hold for each side on its own, so 64x8192 passes and 63x720 does
// not. The --window error message spells out the same two numbers by hand and has to change with
// them.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;
// About eleven days: longer is a typo, and the frame count of a fixed run must stay a sane number.
constexpr double kMaxSeconds = 1e6;

// Splits at the first x of either case: "1280x720" gives "1280" and "720". The outputs are written
// only after every check has passed, so a refused size leaves the caller's width and height as
// they were.
bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto pw = WholeNumber<int>(s.substr(0, x)), ph = WholeNumber<int>(s.substr(x + 1));
    if (!pw || !ph) return false;
    if (*pw < kMinSide || *ph < kMinSide || *pw > kMaxSide || *ph > kMaxSide) return false;
    w = *pw;
    h = *ph;
    return true;
}

}  // namespace

// Looks each option up in a table of setters that write straight into the result's options through
// references. Parsing stops at the first error, with the options read before it already set; an
// option given twice keeps its last value.
LaunchParse ParseLaunchOptions(const std::vector<std::string>& args) {
    LaunchParse r;
    LaunchOptions& o = r.options;
    using Setter = std::function<std::string(const std::string&)>;  // returns an error or ""
    // Builds a setter that stores its value unchecked and so never reports an error. It holds a
    // reference to the field, which must outlive the table.
    auto text = [](std::string& field) { return Setter([&field](const std::string& v) { field = v; return std::string(); }); };
    const std::map<std::string, Setter> valued = {
        {"--window", [&](const std::string& v) {
             return ParseSize(v, o.width, o.height) ? "" : "--window needs WxH from 64 to 8192, not \"" + v + "\"";
         }},
        {"--scene", text(o.scene)},
        {"--seconds", [&](const std::string& v) -> std::string {
             // Zero is accepted and stays distinct from an absent option, because the field is an
             // optional. NaN fails both comparisons and is refused.
             if (auto s = WholeNumber<double>(v); s && *s >= 0 && *s <= kMaxSeconds) {
                 o.seconds = *s;
                 return "";
             }
             return "--seconds needs a number of seconds from 0 to 1000000, not \"" + v + "\"";
         }},
        {"--screenshot", text(o.screenshot)},
        {"--data-dir", text(o.dataDir)},
        {"--export", text(o.exportBackup)},
        {"--import", text(o.importBackup)},
        {"--seed", [&](const std::string& v) -> std::string {
             // stoull throws when it finds no digits or the number overflows; the empty catch lets
             // both fall through to the error message below.
             try {
                 std::size_t used = 0;
                 unsigned long long n = std::stoull(v, &used);
                 // stoull stops quietly at the first non-digit, so "12abc" uses 2 of 5 characters
                 // and is refused. It also wraps negated numbers: without the sign test,
                 // "-18446744073709551615" would come back as 1.
                 if (used == v.size() && v[0] != '-' && n <= 0xffffffffull) {
                     o.seed = static_cast<std::uint32_t>(n);
                     return "";
                 }
             } catch (...) {
             }
             return "--seed needs a whole number from 0 to 4294967295, not \"" + v + "\"";
         }},
        {"--settings", text(o.settings)},
        {"--script", text(o.script)},
        {"--tour", text(o.tour)},
        {"--log", text(o.log)},
        {"--renderer", [&](const std::string& v) -> std::string {
             if (v != "auto" && v != "software" && v != "accelerated")
                 return "--renderer needs auto, software or accelerated, not \"" + v + "\"";
             o.renderer = v;
             return "";
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> value;
        // Only the first equals sign splits, so "--log=a=b" has the value "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        if (arg == "--headless" || arg == "--verbose" || arg == "--help" || arg == "-h" || arg == "--version") {
            // Even "--help=" is refused, since an empty value still counts as given.
            if (value) {
                r.error = arg + " takes no value";
                return r;
            }
            (arg == "--headless" ? o.headless : arg == "--verbose" ? o.verbose : arg == "--version" ? o.version : o.help) = true;
            continue;
        }
        auto it = valued.find(arg);
        if (it == valued.end()) {
            r.error = "unknown argument \"" + args[i] + "\"";
            return r;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                r.error = arg + " needs a value";
                return r;
            }
            // The next argument is taken whatever it looks like, which lets "--script -" work;
            // advancing the index keeps the loop from reading it again as an option.
            value = args[++i];
        }
        // An empty string in the options means "not given", as the tour checks after the loop rely
        // on, so it cannot be accepted as a value.
        if (value->empty()) {
            r.error = arg + " needs a value";
            return r;
        }
        if (std::string why = it->second(*value); !why.empty()) {
            r.error = why;
            return r;
        }
    }
    // Done after the loop so that the order of the arguments does not matter.
    if (!o.tour.empty()) o.headless = true;
    if (!o.tour.empty() && !o.script.empty()) r.error = "--tour and --script cannot run together";
    return r;
}

// The option list is written by hand, apart from the parser's table, so a new option or a changed
// default must be entered here too. The script commands' help is appended from its own function.
std::string LaunchUsage(const std::string& program) {
    return "usage: " + program + " [options]\n"
           "  --headless             no window and no sound; frames are drawn off screen\n"
           "  --window WxH           window size in pixels (default 1280x720)\n"
           "  --scene NAME           start in this scene instead of the first one\n"
           "  --seconds S            stop after S seconds of frames (headless default: 3)\n"
           "  --screenshot FILE.png  write the last frame as a PNG\n"
           "  --data-dir DIR         where the preferences are kept\n"
           "  --export FILE          write every child's progress and settings to FILE and stop\n"
           "  --import FILE          check FILE and replace all progress and settings with it, and stop\n"
           "                         (exit 2, nothing changed, when the file is refused)\n"
           "  --seed N               random seed (default: from the clock)\n"
           "  --settings FILE        settings laid over the shipped ones\n"
           "  --script FILE|-        run commands from a file or standard input, one a line\n"
           "  --tour DIR             headless tour: one screenshot per step and tour.log into DIR\n"
           "  --log FILE             write every console line to FILE\n"
           "  --verbose              every console line on the terminal too (default: warnings and errors)\n"
           "  --renderer R           auto (default), software or accelerated drawing in a window\n"
           "  --help                 show this text\n"
           "  --version              print the version and stop\n"
           "\nscript commands (--script), one a line, each answered with one line \"ok ...\" or \"error: ...\";\n"
           "positions are canvas units of the 1920 x 1080 reference, origin bottom left:\n" +
           ScriptCommandsHelp();
}

}  // namespace engine
