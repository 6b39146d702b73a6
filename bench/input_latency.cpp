// Time from a pointer move to the presented frame that shows it. Each program runs in a 1280 x 720
// window on the display (Xvfb); the moves are injected through the display server's test extension
// and a frame counts as shown when the window's pixels on the pointer's rows change after the move.
// The tracing screen (a finger down, going along the capital A's strokes) and the album (a finger
// sliding its pages), 300 moves each at seeded pauses, so they fall anywhere in the programs' frame
// clocks; median, p90 and max, and each program's CPU while the moves were made (a finger tracing,
// pages sliding under a finger). The floor program (startup_floor --follow: a dot where the pointer is)
// makes the same moves in the same run, before the apps, which take their turns screen by screen.
//   input_latency [APP...]   (default: the abjad beside this program)
// The engine's header before the display's, whose macros (Status, None, Bool) would clash with it.
#include "engine/core/player_prefs.h"
#include "process_cpu.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// The two display extensions this needs, declared here: their development headers are not required.
extern "C" {
Bool XTestQueryExtension(Display*, int*, int*, int*, int*);
int XTestFakeMotionEvent(Display*, int screen, int x, int y, unsigned long delay);
int XTestFakeButtonEvent(Display*, unsigned int button, Bool press, unsigned long delay);
Bool XDamageQueryExtension(Display*, int* eventBase, int* errorBase);
Status XDamageQueryVersion(Display*, int* major, int* minor);
XID XDamageCreate(Display*, Drawable, int level);
void XDamageSubtract(Display*, XID damage, XID repair, XID parts);
}

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kMoves = 300;
constexpr int kDamageReportNonEmpty = 3;
constexpr double kGiveUpMs = 250;
constexpr int kBand = 4;  // rows above and below the pointer that are looked at

struct Point {
    int x, y;  // window pixels, from the top left
};

// A press, the moves made while it is held (each one measured), and a release.
struct Stroke {
    Point press;
    std::vector<Point> moves;
};

// The display and the number of its damage event.
struct Connection {
    Display* x = nullptr;
    int damageEvent = 0;
};

// The program's window once it shows: the top-level window that names the process as its own.
Window FindWindow(Display* x, pid_t pid) {
    Atom pidAtom = XInternAtom(x, "_NET_WM_PID", False);
    for (int tries = 0; tries < 100; ++tries) {
        Window root = DefaultRootWindow(x), parent = 0, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (XQueryTree(x, root, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && !found; ++i) {
                Atom type = 0;
                int format = 0;
                unsigned long items = 0, after = 0;
                unsigned char* data = nullptr;
                if (XGetWindowProperty(x, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
                        Success &&
                    data && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
                    XWindowAttributes a;
                    if (XGetWindowAttributes(x, children[i], &a) && a.map_state == IsViewable) found = children[i];
                }
                if (data) XFree(data);
            }
            if (children) XFree(children);
        }
        if (found) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

std::vector<unsigned char> Band(Display* x, Window w, int y) {
    const int top = std::clamp(y - kBand, 0, kHeight - 2 * kBand - 1);
    XImage* image = XGetImage(x, w, 0, top, kWidth, 2 * kBand + 1, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<unsigned char> bytes(image->data, image->data + static_cast<size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return bytes;
}

// Milliseconds from the move to the first frame after it that changes the rows around the pointer;
// negative when none does within kGiveUpMs.
double MeasureMove(Connection& d, Window w, XID damage, Point windowAt, Point to) {
    Display* x = d.x;
    const std::vector<unsigned char> before = Band(x, w, to.y);
    // Damage from frames before the move is not this move's.
    XSync(x, False);
    while (XPending(x)) {
        XEvent e;
        XNextEvent(x, &e);
    }
    XDamageSubtract(x, damage, None, None);
    const auto start = Clock::now();
    XTestFakeMotionEvent(x, -1, windowAt.x + to.x, windowAt.y + to.y, 0);
    XFlush(x);
    auto ms = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    while (ms() < kGiveUpMs) {
        if (!XPending(x)) {
            pollfd p{ConnectionNumber(x), POLLIN, 0};
            poll(&p, 1, std::max(1, static_cast<int>(kGiveUpMs - ms())));
            if (!XPending(x)) continue;
        }
        XEvent e;
        XNextEvent(x, &e);
        if (e.type != d.damageEvent) continue;
        XDamageSubtract(x, damage, None, None);
        const double at = ms();
        if (Band(x, w, to.y) != before) return at;
    }
    return -1;
}

struct Figures {
    std::vector<double> ms;
    int unseen = 0;
    double cpu = -1;  // % of one core while the moves were made
};

void Print(const char* who, Figures f) {
    if (f.ms.empty()) {
        std::printf("    %-28s no move was seen (%d tried)\n", who, f.unseen);
        return;
    }
    std::sort(f.ms.begin(), f.ms.end());
    auto at = [&](double q) { return f.ms[std::min(f.ms.size() - 1, static_cast<size_t>(std::ceil(q * f.ms.size())) - 1)]; };
    std::printf("    %-28s median %6.2f ms  p90 %6.2f  max %6.2f  (%zu moves", who, at(0.5), at(0.9), f.ms.back(), f.ms.size());
    if (f.unseen) std::printf(", %d unseen", f.unseen);
    std::printf("), CPU %.1f %% of a core\n", f.cpu);
}


Figures Run(Connection& d, const std::vector<std::string>& args, const std::vector<Stroke>& strokes, unsigned seed) {
    Figures f;
    const pid_t pid = bench::SpawnQuiet(args);
    if (pid < 0) return f;
    Display* x = d.x;
    const Window w = FindWindow(x, pid);
    if (w) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // settled on its screen
        Window child = 0;
        Point windowAt{0, 0};
        XTranslateCoordinates(x, w, DefaultRootWindow(x), 0, 0, &windowAt.x, &windowAt.y, &child);
        const XID damage = XDamageCreate(x, w, kDamageReportNonEmpty);
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> pause(0.0, 1000.0 / 60.0);
        auto wait = [](double ms) { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); };
        const double cpuBefore = bench::ProcessCpuSeconds(pid);
        const auto start = Clock::now();
        for (const Stroke& s : strokes) {
            XTestFakeMotionEvent(x, -1, windowAt.x + s.press.x, windowAt.y + s.press.y, 0);
            XFlush(x);
            wait(60);
            XTestFakeButtonEvent(x, 1, True, 0);
            XFlush(x);
            wait(60);
            for (const Point& to : s.moves) {
                const double ms = MeasureMove(d, w, damage, windowAt, to);
                if (ms < 0)
                    ++f.unseen;
                else
                    f.ms.push_back(ms);
                wait(pause(random));
            }
            XTestFakeButtonEvent(x, 1, False, 0);
            XFlush(x);
            wait(100);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        f.cpu = 100.0 * (bench::ProcessCpuSeconds(pid) - cpuBefore) / wall;
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return f;
}

// The strokes of the tracing screen's letter in window pixels, asked of the app itself (headless,
// the same window size): "ok X Y X Y ..." in canvas units from the bottom left.
std::vector<std::vector<Point>> StrokeLines(const std::string& app, const std::string& data, int points) {
    const std::string script = data + "/strokes.txt";
    {
        std::ofstream out(script);
        out << "wait 1\n";
        for (const char* name : {"Path-1-2", "Path-3-4", "Path-5-6"}) out << "path " << name << " " << points << "\n";
        out << "quit\n";
    }
    const std::string command = "'" + app + "' --headless --window 1280x720 --scene MenulisHurufBesar --data-dir '" + data +
                                "' --script '" + script + "' 2>/dev/null";
    std::vector<std::vector<Point>> lines;
    FILE* in = popen(command.c_str(), "r");
    if (!in) return lines;
    char buffer[1 << 16];
    const double scale = kWidth / 1920.0;
    while (std::fgets(buffer, sizeof buffer, in)) {
        std::istringstream words(buffer);
        std::string ok;
        words >> ok;
        if (ok != "ok") continue;
        std::vector<Point> line;
        double cx = 0, cy = 0;
        while (words >> cx >> cy)
            line.push_back({static_cast<int>(std::lround(cx * scale)), static_cast<int>(std::lround(kHeight - cy * scale))});
        if (line.size() > 1) lines.push_back(line);
    }
    pclose(in);
    return lines;
}

// The album: a finger down on a letter of the page's lower row, past the drag threshold, then slid
// left and right.
std::vector<Stroke> AlbumStrokes() {
    constexpr int kRow = kHeight * 13 / 20;
    Stroke s{{kWidth / 2 + 80, kRow}, {}};
    int x = s.press.x - 14;
    s.moves.push_back({x, kRow});  // begins the drag: not a page moved yet
    int step = -3;
    for (int i = 0; i < kMoves; ++i) {
        if (std::abs(x + step - s.press.x) > 180) step = -step;
        x += step;
        s.moves.push_back({x, kRow});
    }
    return {s};
}

// A later start (the consent given, so no question covers the screen) with nothing traced yet.
void FreshData(const std::string& data) {
    fs::remove_all(data);
    fs::create_directories(data);
    engine::Preferences prefs(data + "/prefs");
    prefs.SetInt("GDPR", 123);
    prefs.SetInt("Game Initialized", 123);
    prefs.Save();
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path here = fs::path(argv[0]).parent_path();
    std::vector<std::string> apps;
    for (int i = 1; i < argc; ++i) apps.push_back(argv[i]);
    if (apps.empty()) apps.push_back((here / "abjad").string());
    const char* display = std::getenv("DISPLAY");
    Connection d;
    if (!display || !*display || !(d.x = XOpenDisplay(nullptr))) {
        std::printf("input_latency skipped: no display (run under xvfb-run for a virtual one)\n");
        return 0;
    }
    int a = 0, b = 0, c = 0, e = 0, damageError = 0;
    if (!XTestQueryExtension(d.x, &a, &b, &c, &e) || !XDamageQueryExtension(d.x, &d.damageEvent, &damageError)) {
        std::printf("input_latency skipped: the display has no XTEST or DAMAGE extension\n");
        return 0;
    }
    int major = 1, minor = 1;
    XDamageQueryVersion(d.x, &major, &minor);
    const std::string data = (fs::temp_directory_path() / ("abjad_input_latency_" + std::to_string(getpid()))).string();
    FreshData(data);
    // The tracing moves: 300 spread over the letter's strokes by their lengths, from a fresh start.
    const auto lines = StrokeLines(apps[0], data, 400);
    std::vector<Stroke> tracing;
    for (const auto& line : lines) {
        Stroke s{line.front(), {}};
        const int share = kMoves / static_cast<int>(lines.size());
        for (int i = 1; i <= share; ++i) s.moves.push_back(line[i * (line.size() - 1) / share]);
        tracing.push_back(s);
    }
    const std::string floorProgram = (here / "startup_floor").string();
    struct Screen {
        const char* label;
        const char* scene;
        std::vector<Stroke> strokes;
    };
    const Screen screens[] = {{"tracing", "MenulisHurufBesar", tracing}, {"album", "PilihHurufBesar", AlbumStrokes()}};
    std::printf("Pointer move to the presented frame that shows it, 1280 x 720 window, %d moves a screen\n", kMoves);
    for (const Screen& s : screens) {
        if (s.strokes.empty()) {
            std::printf("  %s: not measured (the app gave no stroke lines)\n", s.label);
            continue;
        }
        std::printf("  %s\n", s.label);
        Print("floor (startup_floor)", Run(d, {floorProgram, "--follow"}, s.strokes, 7));
        for (const auto& app : apps) {
            FreshData(data);
            Print(app.c_str(),
                  Run(d, {app, "--scene", s.scene, "--data-dir", data, "--window", "1280x720", "--renderer", "software"}, s.strokes, 7));
        }
    }
    std::printf("  goals: median <= 2 x the floor's + 4 ms, p90 < 8 ms\n");
    XCloseDisplay(d.x);
    fs::remove_all(data);
    return 0;
}
