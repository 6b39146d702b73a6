// The abjad executable run as a user or a script would run it.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/data_folder_lock.h"
#include "engine/core/player_prefs.h"
#include "engine/platform/sdl/sdl_session.h"

namespace {

namespace fs = std::filesystem;

// The X11 and D-Bus libraries keep a few allocations until exit, which the sanitizer build's leak
// check would report; window runs leave leaks aside (headless runs keep the check).
const std::string kDisplayLeaksAside = "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ";

struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// A folder of its own for each test (and each process: other builds may run these at the same time): preferences, screenshots and captured output go there.
class AppRun : public ::testing::Test {
protected:
    AppRun()
        : dir_(fs::temp_directory_path() /
               ("abjad_app_" + std::to_string(getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~AppRun() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Runs a shell command line; `$APP` is the app, `$DIR` this test's folder.
    Outcome Shell(const std::string& line, const std::string& input = "") {
        fs::path in = dir_ / "stdin.txt", out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
        std::ofstream(in) << input;
        std::string command = "cd '" + dir_.string() + "' && APP='" + std::string(ABJAD_BINARY) + "' DIR='" +
                              dir_.string() + "' SDL_AUDIODRIVER=dummy sh -c '" + line + "' <'" + in.string() +
                              "' >'" + out.string() + "' 2>'" + err.string() + "'";
        int status = std::system(command.c_str());
        Outcome o;
        o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        o.out = ReadFile(out);
        o.err = ReadFile(err);
        return o;
    }

    // The pixel at (x, y) of a PNG as 0xRRGGBB.
    static unsigned PixelOf(const fs::path& png, int x, int y, int* w = nullptr, int* h = nullptr) {
        SDL_Surface* s = IMG_Load(png.string().c_str());
        if (!s) return 0xffffffffu;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (w) *w = c->w;
        if (h) *h = c->h;
        unsigned v = static_cast<const Uint32*>(c->pixels)[y * (c->pitch / 4) + x] & 0xffffffu;
        SDL_FreeSurface(c);
        SDL_FreeSurface(s);
        return v;
    }

    fs::path dir_;
    // Reading the PNGs back uses SDL, which keeps a little per-thread state until it quits.
    engine::sdl::SdlSession sdl_{false};
};

TEST_F(AppRun, AScriptOnStandardInputGetsOneAnswerALineAndGoesOnAfterAnError) {
    Outcome o = Shell("$APP --headless --data-dir $DIR/data --script -", "frames 5\nscene\nnonsense here\nscene\nquit\n");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out, "ok\nok Logo\nerror: unknown command \"nonsense\"\nok Logo\nok\n");
}

TEST_F(AppRun, TheGalleryShowsEveryPictureWithItsName) {
    Outcome o = Shell("$APP --headless --data-dir $DIR/data --scene Gallery --script -",
                      "scene\ntext Title\nactive Alpukat\ntext Alpukat_label\nactive Zebra\nkey right\nactive Alpukat\n"
                      "tap-sprite Zebra\ntap GalleryPrevious\nactive Alpukat\nquit\n");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out, "ok Gallery\nok Gallery\nok true\nok Alpukat\nok false\nok\nok false\nok\nok\nok true\nok\n");
    EXPECT_EQ(CountOf(o.err, "warning"), 0) << o.err;
}

TEST_F(AppRun, EveryPictureFileIsOnItsGalleryPageWithItsName) {
    std::vector<std::string> names;
    for (const char* folder : {"pictures", "kata", "ui"}) {
        std::vector<std::string> keys;
        for (auto& e : fs::directory_iterator(fs::path(ABJAD_ASSET_DIR) / folder))
            if (e.path().extension() == ".svg" || e.path().extension() == ".png")
                keys.push_back(std::string(folder) + "/" + e.path().filename().string());
        std::sort(keys.begin(), keys.end());
        for (auto& k : keys) names.push_back(fs::path(k).stem().string());
    }
    ASSERT_GT(names.size(), 30u);
    const std::size_t perPage = 24;
    std::string script, expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0 && i % perPage == 0) {
            script += "key right\n";
            expected += "ok\n";
        }
        script += "text " + names[i] + "_label\nactive " + names[i] + "\n";
        expected += "ok " + names[i] + "\nok true\n";
    }
    script += "text Page\n";
    std::size_t pages = (names.size() + perPage - 1) / perPage;
    expected += "ok " + std::to_string(pages) + " / " + std::to_string(pages) + "\n";
    Outcome o = Shell("$APP --headless --data-dir $DIR/data --scene Gallery --script -", script);
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out, expected);
}

TEST_F(AppRun, ATimedHeadlessRunWritesAScreenshotOfTheFirstScene) {
    Outcome o = Shell("$APP --headless --data-dir $DIR/data --seconds 2 --screenshot $DIR/out.png");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    ASSERT_TRUE(fs::exists(dir_ / "out.png"));
    EXPECT_GT(fs::file_size(dir_ / "out.png"), 1000u);
    int w = 0, h = 0;
    unsigned corner = PixelOf(dir_ / "out.png", 2, 2, &w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    // The logo sits in the middle of a lighter background: the centre is not the corner's colour.
    EXPECT_NE(PixelOf(dir_ / "out.png", 640, 360), corner);

    Outcome phone = Shell("$APP --headless --data-dir $DIR/data --seconds 0.1 --window 2340x1080 --screenshot $DIR/p.png");
    EXPECT_EQ(phone.exitCode, 0) << phone.err;
    PixelOf(dir_ / "p.png", 0, 0, &w, &h);
    EXPECT_EQ(w, 2340);
    EXPECT_EQ(h, 1080);
}

// Lines of the text that are neither warnings nor errors.
int InfoLines(const std::string& text) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("warning: ", 0) != 0 && line.rfind("error: ", 0) != 0) ++n;
    return n;
}

TEST_F(AppRun, TheTerminalGetsWarningsAndErrorsTheLogFileAndVerboseGetEveryLine) {
    Outcome quiet = Shell("$APP --headless --data-dir $DIR/data --seconds 1 --log $DIR/run.log");
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(InfoLines(quiet.err), 0) << quiet.err;
    const std::string log = ReadFile(dir_ / "run.log");
    ASSERT_GT(InfoLines(log), 0) << "the run logs nothing to look for";

    Outcome verbose = Shell("$APP --headless --data-dir $DIR/data --seconds 1 --verbose");
    EXPECT_EQ(verbose.exitCode, 0) << verbose.err;
    EXPECT_GT(InfoLines(verbose.err), 0) << verbose.err;
}

TEST_F(AppRun, BadArgumentsGiveOneErrorLineTheUsageAndExitCodeTwo) {
    for (const char* args : {"--bogus", "--window 12", "--seconds", "--scene NoSuchScene", "--script $DIR/none.txt"}) {
        Outcome o = Shell(std::string("$APP ") + args);
        EXPECT_EQ(o.exitCode, 2) << args;
        EXPECT_EQ(o.err.rfind("abjad: ", 0), 0u) << args << ": " << o.err;
        EXPECT_NE(o.err.find("\nusage: abjad"), std::string::npos) << args;
        EXPECT_EQ(o.err.find('\n'), o.err.find("\nusage:")) << "one line before the usage: " << o.err;
    }
    Outcome help = Shell("$APP --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("usage: abjad", 0), 0u);
}

TEST_F(AppRun, AMissingPictureWarnsOnceShowsAPlaceholderAndTheRunSucceeds) {
    // A copy of the content with the logo taken away.
    fs::path assets = dir_ / "assets";
    fs::copy(ABJAD_ASSET_DIR, assets, fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(assets / "ui" / "logo.svg"));
    Outcome o = Shell("ABJAD_ASSETS=$DIR/assets $APP --headless --data-dir $DIR/data --seconds 0.5 --screenshot $DIR/m.png");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(CountOf(o.err, "\"ui/logo.svg\""), 1) << o.err;
    EXPECT_EQ(CountOf(o.err, "Missing or broken picture"), 1) << o.err;
    // The placeholder's magenta and white checks where the logo would be.
    bool magenta = false;
    for (int x = 500; x <= 780 && !magenta; x += 4) magenta = PixelOf(dir_ / "m.png", x, 360) == 0xe600c8;
    EXPECT_TRUE(magenta);
}

TEST_F(AppRun, TheTourWritesAPicturePerStepAndALog) {
    // What an earlier tour left behind (the consent given) must not change this one.
    fs::create_directories(dir_ / "tour" / "data");
    engine::Preferences stale((dir_ / "tour" / "data" / "prefs").string());
    stale.SetInt("GDPR", 1);
    ASSERT_TRUE(stale.Save());
    // Other screens add their own steps after these; only the opening ones are checked here.
    Outcome o = Shell("XDG_DATA_HOME=$DIR/user $APP --tour $DIR/tour");
    std::string log = ReadFile(dir_ / "tour" / "tour.log");
    EXPECT_EQ(log.rfind("step 1 first_scene\n  frames 30 -> ok\n  picture 01_first_scene.png (scene Logo)\n"
                        "step 2 gallery\n  load Gallery -> ok\n  frames 2 -> ok\n  picture 02_gallery.png (scene Gallery)\n",
                        0),
              0u)
        << log;
    for (const char* picture : {"01_first_scene.png", "02_gallery.png", "03_gallery_page_2.png"})
        EXPECT_GT(fs::file_size(dir_ / "tour" / picture), 1000u) << picture;
    EXPECT_NE(o.out.find("screenshots in"), std::string::npos);
    EXPECT_NE(log.find("tour done: "), std::string::npos);
    EXPECT_NE(log.find(" 0 errors"), std::string::npos) << log;
    EXPECT_EQ(o.exitCode, 0);
    // The tour plays the games on its own data, never on the child's, and leaves a DIR/data it did
    // not make as it was.
    EXPECT_FALSE(fs::exists(dir_ / "user" / "abjad" / "prefs"));
    EXPECT_EQ(engine::Preferences((dir_ / "tour" / "data" / "prefs").string()).GetInt("GDPR"), 1);
    for (auto& e : fs::directory_iterator(dir_ / "tour"))
        EXPECT_NE(e.path().filename().string().rfind("data.", 0), 0u) << "its own folder goes at the end";
}

// A log path that is no plain file (a FIFO nobody reads, a link, a folder) is not opened: a warning,
// the log on the terminal, the run goes on and ends, and a link's target is left as it was.
TEST_F(AppRun, ALogPathThatIsNoPlainFileIsRefusedWithoutWaiting) {
    std::ofstream(dir_ / "target.txt") << "someone's notes\n";
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0644), 0);
    fs::create_symlink(dir_ / "target.txt", dir_ / "link");
    fs::create_directories(dir_ / "folder");
    for (const char* path : {"fifo", "link", "folder"}) {
        SCOPED_TRACE(path);
        Outcome o = Shell(std::string("timeout 60 $APP --headless --data-dir $DIR/data --seconds 0.2 --log $DIR/") + path);
        EXPECT_EQ(o.exitCode, 0) << o.err;
        EXPECT_EQ(CountOf(o.err, "Not writing the log to"), 1) << o.err;
    }
    EXPECT_EQ(ReadFile(dir_ / "target.txt"), "someone's notes\n");
}

TEST_F(AppRun, UnderXvfbTheWindowOpensAndAnSdlQuitClosesItCleanly) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // SDL turns SIGTERM into its quit event, as closing the window does; wait for the first frame first.
    Outcome o = Shell(
        // Each test looks for a free display from its own number: two xvfb-run -a started at once
        // from the same number can both pick it, and one then fails.
        kDisplayLeaksAside + "xvfb-run -a -n 150 -s \"-screen 0 1600x900x24\" sh -c \""
        "\\$APP --data-dir \\$DIR/data --log \\$DIR/run.log & pid=\\$!; "
        "for i in \\$(seq 200); do grep -q \\\"First frame presented\\\" \\$DIR/run.log 2>/dev/null && break; sleep 0.1; done; "
        "kill -TERM \\$pid; wait \\$pid; echo exit=\\$?\"");
    EXPECT_NE(o.out.find("exit=0"), std::string::npos) << o.out << o.err;
    std::string log = ReadFile(dir_ / "run.log");
    EXPECT_NE(log.find("First frame presented"), std::string::npos) << log;
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
}

TEST_F(AppRun, UnderXvfbAWindowedRunOfTheGalleryScreenshotsItsWindow) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    Outcome o = Shell(kDisplayLeaksAside + "xvfb-run -a -n 250 -s \"-screen 0 1600x900x24\" $APP --data-dir $DIR/data --scene Gallery --window 800x600 "
                      "--seconds 0.5 --screenshot $DIR/w.png");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    int w = 0, h = 0;
    PixelOf(dir_ / "w.png", 0, 0, &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
}

TEST_F(AppRun, UnderXvfbTheRendererIsChosenOnceAndSaysWhy) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // The virtual display has no GPU: automatic choice and a request both end on the software renderer.
    for (const char* choice : {"auto", "software"}) {
        SCOPED_TRACE(choice);
        Outcome o = Shell(kDisplayLeaksAside + "xvfb-run -a -n 350 -s \"-screen 0 1600x900x24\" $APP --data-dir $DIR/data "
                          "--window 640x360 --seconds 0.2 --renderer " + choice + " --log $DIR/r.log");
        EXPECT_EQ(o.exitCode, 0) << o.err;
        std::string log = ReadFile(dir_ / "r.log");
        EXPECT_EQ(CountOf(log, "Renderer: "), 1) << log;
        EXPECT_NE(log.find("Renderer: software ("), std::string::npos) << log;
    }
}

}  // namespace

TEST_F(AppRun, ASecondCopyOnTheSameDataFolderSaysSoAndPlaysWithoutSaving) {
    fs::create_directories(dir_ / "data");
    // This test process stands for the first copy.
    engine::DataFolderLock first((dir_ / "data").string());
    ASSERT_EQ(first.state(), engine::DataFolderLock::State::Held);
    Outcome o = Shell("\"$APP\" --headless --script - --data-dir \"$DIR/data\"", "frames 3\npref Game Initialized\nquit\n");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out, "ok\nok 123\nok\n") << "it plays, with the first-run keys in memory";
    EXPECT_EQ(CountOf(o.err, "Another copy of abjad is using the data folder"), 1) << o.err;
    EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs"));
}

// The run is limited by `timeout`: before, a FIFO in place of the preferences blocked it for good.
TEST_F(AppRun, AFifoInPlaceOfThePreferencesIsSetAsideAndTheRunEnds) {
    fs::create_directories(dir_ / "data");
    ASSERT_EQ(::mkfifo((dir_ / "data" / "prefs").c_str(), 0644), 0);
    Outcome o = Shell("timeout -s KILL 60 $APP --headless --data-dir $DIR/data --seconds 0.2");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(CountOf(o.err, "it is a pipe"), 1) << o.err;
    EXPECT_TRUE(fs::is_regular_file(dir_ / "data" / "prefs"));
    EXPECT_TRUE(fs::is_fifo(dir_ / "data" / "prefs.damaged"));
}

TEST_F(AppRun, ScreenshotsAreWrittenOnlyIntoFoldersThatAreThere) {
    Outcome shot = Shell("$APP --headless --data-dir $DIR/data --script -", "shot made/up/x.png\nshot x.png\nquit\n");
    EXPECT_EQ(shot.exitCode, 0) << shot.err;
    EXPECT_EQ(shot.out, "error: no screenshot: no folder made/up\nok x.png\nok\n");
    Outcome option = Shell("$APP --headless --data-dir $DIR/data --seconds 0.1 --screenshot $DIR/made/y.png");
    EXPECT_NE(option.exitCode, 0);
    EXPECT_FALSE(fs::exists(dir_ / "made"));
    EXPECT_TRUE(fs::exists(dir_ / "x.png"));
}
