// The script runner on the plain headless host: no SDL, fixed steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/platform/script/script_commands.h"
#include "engine/platform/script/tour_runner.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "script_fixture.h"

namespace engine {
namespace {

// Counts presses and keys, and remembers where the pointer went down and up.
class Recorder : public Behaviour {
public:
    // GetKeyDown is true only in the frame a key goes down, so a key held for several frames adds
    // one.
    int escapes = 0, lefts = 0, rights = 0;
    // Positions are in screen pixels with y growing upwards, and the order is that of the presses,
    // so tests can pick one by index.
    std::vector<Vector2> downs, ups;

protected:
    void Update() override {
        escapes += Input::GetKeyDown(KeyCode::Escape);
        lefts += Input::GetKeyDown(KeyCode::LeftArrow);
        rights += Input::GetKeyDown(KeyCode::RightArrow);
        // Read from Input and not from a UI event, so a press is kept even where no button takes
        // it, as in the drags over bare canvas.
        if (Input::GetMouseButtonDown(0)) downs.push_back(Input::mousePosition());
        if (Input::GetMouseButtonUp(0)) ups.push_back(Input::mousePosition());
    }
};

// A canvas with a button, a label and a hidden panel, and a sprite in the world.
class ScriptRunnerTest : public test::ScriptFixture {
protected:
    // The members' own initialisers have run before this body, so what Build stores in `recorder`
    // during Boot is not reset afterwards.
    ScriptRunnerTest() {
        // The one object in it lets "active OtherThing" prove that the scene was built, not just
        // named.
        engine.registry().Register("Other", [](Scene&) { GameObject::Create("OtherThing"); });
        Boot([this](GameObject& camera, GameObject& canvas) { Build(camera, canvas); });
    }

    void Build(GameObject& camera, GameObject& canvas) {
        // A borrowed pointer to a component on the camera, to be used only while this scene is the
        // loaded one.
        recorder = &camera.AddComponent<Recorder>();

        auto& button = GameObject::Create("PlayPress", &canvas.transform());
        auto& rect = button.AddComponent<RectTransform>();
        rect.anchoredPosition = {-500, 200};
        rect.sizeDelta = {200, 120};
        button.AddComponent<Image>();
        button.AddComponent<Button>().onClick.AddListener([this] {
            ++clicks;
            // The flag is read at the moment of the click, so a test can still set it after the
            // scene has been built.
            if (quitOnClick) Application::Quit();
        });

        // A sibling of PlayPress and not its child, so "text PlayPress" finds no text and is an
        // error.
        auto& label = GameObject::Create("Caption", &canvas.transform());
        label.AddComponent<RectTransform>();
        label.AddComponent<Text>().text = "Kesalahan : 3";

        auto& panel = GameObject::Create("Panel", &canvas.transform());
        panel.AddComponent<RectTransform>();
        panel.SetActive(false);

        auto& picture = GameObject::Create("Fruit");
        picture.transform().localPosition = {2, -1, 0};
        picture.AddComponent<SpriteRenderer>().sprite = test::Picture("Alpukat");
    }

    Recorder* recorder = nullptr;
    int clicks = 0;
    bool quitOnClick = false;
};

TEST_F(ScriptRunnerTest, AnswersEachQueryAndCountsFramesExactly) {
    int start = Time::frameCount();
    EXPECT_EQ(Run("frames 5"), "ok");
    EXPECT_EQ(Time::frameCount(), start + 5);
    EXPECT_EQ(Run("wait 0.5"), "ok");  // 30 frames of 1/60 s
    // `start` is not moved on, so the count is the 5 frames of the first command plus the 30 of
    // the wait.
    EXPECT_EQ(Time::frameCount(), start + 35);
    EXPECT_EQ(Run("scene"), "ok Fixture");
    EXPECT_EQ(Run("text Caption"), "ok Kesalahan : 3");
    EXPECT_EQ(Run("active Caption"), "ok true");
    EXPECT_EQ(Run("active Panel"), "ok false");
    EXPECT_EQ(Run("active Nothing"), "ok false");
    // The key has spaces in it: pref takes the rest of the line as one key, and an unset key is
    // the answer "none", not an error.
    EXPECT_EQ(Run("pref Game Initialized"), "ok none");
    PlayerPrefs::SetInt("Game Initialized", 123);
    PlayerPrefs::SetString("Shape-huruf-0-Path-1-2", "1,0.5,0,1");
    EXPECT_EQ(Run("pref Game Initialized"), "ok 123");
    EXPECT_EQ(Run("pref Shape-huruf-0-Path-1-2"), "ok 1,0.5,0,1");
    EXPECT_EQ(Run(""), "");
    EXPECT_EQ(Run("# a note"), "");
    EXPECT_EQ(runner.errorCount(), 0);
}

TEST_F(ScriptRunnerTest, BadCommandsAreAnsweredWithAnErrorAndChangeNothing) {
    const char* bad[] = {"fly away",  "frames",        "frames -2",      "frames two", "wait -1",
                         "wait",      "tap",           "tap Nothing",    "tap Panel",  "tap-sprite Zebra",
                         "tap-at 1",  "tap-at a b",    "drag PlayPress", "drag A B 1", "drag PlayPress Caption x",
                         "drag-at 1 2 3 4", "key jump", "text Nothing",  "text PlayPress", "load Nowhere",
                         "shot x.png", "frames 99999999",
                         // Far beyond what an int of frames or a float screen position holds.
                         "wait 1e10", "wait 4e7", "wait 3.4e38", "drag-at 0 0 10 10 1e30", "tap-at inf 0", "tap-at nan 1",
                         "tap-at 3e38 0", "drag-at 0 0 3e38 -3e38 1", "drag-at 0 -inf 1 1 1", "press-at 3e38 0",
                         "move-to 1e7 0 1"};
    int start = Time::frameCount();
    for (const char* line : bad) {
        std::string answer = Run(line);
        // The search may match only at position 0, so the result is 0 for a reply that begins with
        // the prefix and npos for others.
        EXPECT_EQ(answer.rfind("error: ", 0), 0u) << line << " -> " << answer;
    }
    // No frame at all means each line was refused before a pointer or key went down. A swallowed
    // tap does not belong in the list, since it runs its two frames before it answers.
    EXPECT_EQ(Time::frameCount(), start);
    EXPECT_EQ(clicks, 0);
    // Taken from the array's length, so a line can be added without changing a number; it holds
    // because each line gives exactly one error.
    EXPECT_EQ(runner.errorCount(), static_cast<int>(std::size(bad)));
    EXPECT_EQ(Run("scene"), "ok Fixture");
}

// The browser page asks these between its own frames: they must answer without running one.
TEST_F(ScriptRunnerTest, CommandsThatOnlyReadRunNoFrameAndPressNothing) {
    // These names are pinned because the page depends on them. The loop below goes by the flag
    // instead, so a new command marked as only reading is covered without a change here.
    for (const char* name : {"scene", "pref", "text", "active", "rect", "children", "sprite"})
        EXPECT_TRUE(FindScriptCommand(name)->onlyReads) << name << ": the browser page asks it";
    int start = Time::frameCount();
    for (const ScriptCommand& c : ScriptCommands()) {
        if (!c.onlyReads) continue;
        std::string line = c.name;
        std::istringstream args(c.args);
        // Builds a full line from the argument pattern: "NAME K" becomes " PlayPress 3", and other
        // words go in as they stand.
        for (std::string arg; args >> arg;) line += arg == "NAME" ? " PlayPress" : arg == "K" ? " 3" : " " + arg;
        // Any reply will do, even an error such as PlayPress having no text; what matters is that
        // no frame runs and nothing is pressed.
        EXPECT_FALSE(Run(line).empty()) << line;
    }
    EXPECT_EQ(Time::frameCount(), start);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptRunnerTest, TapsPressAtTheCentreOfTheNamedObjectOrPicture) {
    EXPECT_EQ(Run("tap PlayPress"), "ok");
    EXPECT_EQ(clicks, 1);
    // ASSERT and not EXPECT, because the lines after it index into the vector.
    ASSERT_EQ(recorder->downs.size(), 1u);
    // Canvas units from the centre are screen pixels on this 1920 x 1080 screen.
    EXPECT_NEAR(recorder->downs[0].x, 960 - 500, 0.5f);
    EXPECT_NEAR(recorder->downs[0].y, 540 + 200, 0.5f);

    EXPECT_EQ(Run("tap-sprite Alpukat"), "ok");
    EXPECT_EQ(Run("tap-sprite pictures/Alpukat.svg"), "ok");
    ASSERT_EQ(recorder->downs.size(), 3u);
    // World (2, -1) with 108 pixels a unit.
    EXPECT_NEAR(recorder->downs[1].x, 960 + 216, 0.5f);
    EXPECT_NEAR(recorder->downs[1].y, 540 - 108, 0.5f);

    // The two picture taps landed on the fruit and not on the button, so this is the button's
    // second click.
    EXPECT_EQ(Run("tap-at 460 740"), "ok");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Run("tap-at 1800 100"), "error: the tap at 1800 100 was swallowed: nothing there takes a press");
    EXPECT_EQ(clicks, 2);
}

// A rectangle of the canvas with a picture that takes hits, and a button when `pressable`.
GameObject& Box(const std::string& name, GameObject& parent, Vector2 at, Vector2 size, bool pressable) {
    auto& go = GameObject::Create(name, &parent.transform());
    auto& rect = go.AddComponent<RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    // The picture is what makes the box stop a press. Without a Button it stops the press but does
    // not take it, which is how "Cover" swallows a tap.
    go.AddComponent<Image>();
    if (pressable) go.AddComponent<Button>();
    return go;
}

// A tap whose press nothing takes answers an error naming what lay over it, and the run counts it;
// a press a button or the aimed-at picture itself takes is fine.
TEST_F(ScriptRunnerTest, ATapThatNothingTakesAnswersAnError) {
    auto& canvas = *GameObject::Find("Canvas");
    // Its centre is 1360, 540, so it covers x 1260 to 1460 and y 440 to 640 and leaves the fruit
    // at 1176, 432 clear.
    Box("Picture", canvas, {400, 0}, {200, 200}, false);
    // At 300 x 300 it covers x 310 to 610 and y 590 to 890, the whole of the button and a margin
    // round it.
    auto& cover = Box("Cover", canvas, {-500, 200}, {300, 300}, false);  // over PlayPress
    struct Case {
        const char* line;
        const char* reply;
    };
    const Case covered[] = {
        {"tap PlayPress", "error: the tap on \"PlayPress\" was swallowed: \"Cover\" lies over it and takes no press"},
        {"tap-at 460 740", "error: the tap at 460 740 was swallowed: \"Cover\" lies over it and takes no press"},
        {"tap-at 1800 100", "error: the tap at 1800 100 was swallowed: nothing there takes a press"},
        {"tap Picture", "ok"},          // a game may test its own presses on it
        {"tap-sprite Alpukat", "ok"},   // a world picture with no UI over it
    };
    const int errorsBefore = runner.errorCount();
    for (const Case& c : covered) EXPECT_EQ(Run(c.line), c.reply) << c.line;
    // Three of the five rows are swallowed taps; the other two answer "ok" and add nothing.
    EXPECT_EQ(runner.errorCount(), errorsBefore + 3);
    EXPECT_EQ(clicks, 0);
    // The same tap now works, which shows that the cover alone was in the way.
    cover.SetActive(false);
    EXPECT_EQ(Run("tap PlayPress"), "ok");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptRunnerTest, RectIsWhereAPressReachesTheObject) {
    auto& canvas = *GameObject::Find("Canvas");
    // A card whose tab sticks out to the right and that holds a small button of its own.
    auto& card = Box("Card", canvas, {300, -200}, {200, 200}, true);
    // The card covers x 1160 to 1360 and the tab 1360 to 1460. The tab has no button, so its
    // presses count for the card: together they are 300 wide with the centre at 1310.
    Box("Tab", card, {150, 0}, {100, 50}, false);
    Box("Inner", card, {-50, 50}, {60, 60}, true);
    // A strip that shows only part of its last tile.
    auto& strip = Box("Strip", canvas, {0, -400}, {400, 100}, false);
    strip.AddComponent<RectMask2D>();
    // The strip ends at x 1160 and the tile covers 1090 to 1190, so 1090 to 1160 is left: 70 wide,
    // with the centre at 1125.
    Box("Tile", strip, {180, 0}, {100, 100}, true);
    // It covers x 1310 to 1410, wholly past the strip's edge, so no part of it can be pressed.
    Box("Gone", strip, {400, 0}, {100, 100}, true);
    // A group that lets presses through.
    auto& quiet = Box("Quiet", canvas, {600, 300}, {100, 100}, false);
    // The setting on the parent holds for "Hushed" inside it too, so that button has no rectangle
    // to answer with even though it is active.
    quiet.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Box("Hushed", quiet, {}, {100, 100}, true);
    // The rect command runs no frame of its own, so one is run here after the objects are added.
    Run("frames 1");

    EXPECT_EQ(Run("rect PlayPress"), "ok 460.0 740.0 200.0 120.0");
    EXPECT_EQ(Run("rect Card"), "ok 1310.0 340.0 300.0 200.0") << "the tab counts, the inner button does not grow it";
    EXPECT_EQ(Run("rect Inner"), "ok 1210.0 390.0 60.0 60.0");
    EXPECT_EQ(Run("rect Tile"), "ok 1125.0 140.0 70.0 100.0") << "cut at the strip's edge";
    // One reason each: cut off by the strip, let through by its group, in the world and not on the
    // canvas, inactive, not there, and no name given.
    for (const char* line : {"rect Gone", "rect Hushed", "rect Fruit", "rect Panel", "rect Nothing", "rect"})
        EXPECT_EQ(Run(line).rfind("error: ", 0), 0u) << line;

    // Canvas units, not pixels: a 4:3 screen heightens the canvas to 1920 x 1440.
    engine.SetScreenSize(2048, 1536);
    Run("frames 1");
    // The canvas is now 1440 high, so the centre is at 720 and the button at 720 + 200 = 920. The
    // width is still 1920, so x stays 460; in screen pixels it would be about 491.
    EXPECT_EQ(Run("rect PlayPress"), "ok 460.0 920.0 200.0 120.0");
    EXPECT_EQ(Run("where PlayPress"), "ok 460.0 920.0");
}

TEST_F(ScriptRunnerTest, DragsMoveInEvenStepsAndKeysGoDownOnce) {
    int start = Time::frameCount();
    EXPECT_EQ(Run("drag-at 100 100 700 400 0.1"), "ok");
    // Press, six moves of 1/60 s, release.
    EXPECT_EQ(Time::frameCount(), start + 8);
    ASSERT_EQ(recorder->downs.size(), 1u);
    ASSERT_EQ(recorder->ups.size(), 1u);
    EXPECT_NEAR(recorder->downs[0].x, 100, 0.5f);
    EXPECT_NEAR(recorder->ups[0].x, 700, 0.5f);
    EXPECT_NEAR(recorder->ups[0].y, 400, 0.5f);

    // The two ends may be of different kinds: this starts on a canvas object and ends on a world
    // sprite, at 960 + 2 * 108 = 1176.
    EXPECT_EQ(Run("drag PlayPress Fruit 0.05"), "ok");
    ASSERT_EQ(recorder->ups.size(), 2u);
    EXPECT_NEAR(recorder->ups[1].x, 960 + 216, 0.5f);

    EXPECT_EQ(Run("key escape"), "ok");
    EXPECT_EQ(Run("key left"), "ok");
    EXPECT_EQ(Run("key right"), "ok");
    // The second press counts as a new one, so each key command must have let the key go before it
    // answered.
    EXPECT_EQ(Run("key right"), "ok");
    EXPECT_EQ(recorder->escapes, 1);
    EXPECT_EQ(recorder->lefts, 1);
    EXPECT_EQ(recorder->rights, 2);
}

TEST_F(ScriptRunnerTest, LoadsScenesRunsFromAStreamAndStopsAtQuit) {
    // The unknown command in the middle is answered and the run goes on; the "scene" after "quit"
    // must get no reply.
    std::istringstream in("load Other\nscene\nactive OtherThing\nbogus\nquit\nscene\n");
    std::ostringstream out;
    runner.Run(in, out);
    EXPECT_EQ(out.str(), "ok\nok Other\nok true\nerror: unknown command \"bogus\"\nok\n");
    EXPECT_TRUE(runner.quitRequested());
}

TEST_F(ScriptRunnerTest, WhenTheAppQuitsByItselfTheRunSaysSoAndStops) {
    // The quit comes from the button's handler in the middle of a tap. The tap still gets its
    // "ok", then the closing line takes the place of an answer to "scene".
    quitOnClick = true;
    std::istringstream in("frames 1\ntap PlayPress\nscene\n");
    std::ostringstream out;
    runner.Run(in, out);
    EXPECT_EQ(out.str(), std::string("ok\nok\n") + ScriptRunner::kAppQuitLine + "\n");
    EXPECT_FALSE(runner.quitRequested()) << "the script did not ask for it";
}

// A line longer than 64 KB is refused and skipped whole, never held or answered in pieces; a text of
// several lines is answered on one.
TEST_F(ScriptRunnerTest, ALongLineIsSkippedAndEveryReplyIsOneLine) {
    // The text holds a line break and a backslash. The reply writes them as \n and \\, so it stays
    // on one line and a reader can tell a real break from a typed backslash.
    GameObject::Find("Caption")->GetComponent<Text>()->text = "Kesalahan\n3 \\ 4";
    // The lengths are 1 << 20 = 1048576 bytes for the first long line, and 13 for "set-pref Big "
    // plus 65536, so 65549, for the second. The short commands between them show that reading
    // picks up again at the next line.
    std::istringstream in("scene\n" + std::string(1 << 20, 'x') + "\ntext Caption\nset-pref Big " +
                          std::string(ScriptRunner::kLongestLine, 'v') + "\nscene\n");
    std::ostringstream out;
    runner.Run(in, out);
    EXPECT_EQ(out.str(), "ok Fixture\n"
                         "error: line too long: 1048576 bytes, at most 65536; skipped\n"
                         "ok Kesalahan\\n3 \\\\ 4\n"
                         "error: line too long: 65549 bytes, at most 65536; skipped\n"
                         "ok Fixture\n");
    EXPECT_EQ(runner.errorCount(), 2);
    // Execute keeps the same limit without a stream. One byte over is enough, and the length is
    // checked before the line can pass as blank.
    EXPECT_EQ(runner.Execute(std::string(ScriptRunner::kLongestLine + 1, ' ')),
              "error: line too long: 65537 bytes, at most 65536; skipped");
}

// The store keeps the reader's limits: a value the file could not hold is refused, the file unchanged.
TEST_F(ScriptRunnerTest, APreferenceTooLargeToSaveIsRefused) {
    Debug::SetEcho(false);
    EXPECT_EQ(runner.Execute("set-pref Small 7"), "ok");
    // Values of 63,000 bytes: the seventeenth would make the file pass 1 MB.
    const std::string value(63000, 'v');
    // Sixteen values make 1,008,000 bytes and a seventeenth 1,071,000, past 1,048,576. Each line
    // stays below the 65,536 bytes of the line limit, so it is the store that refuses and not the
    // reader.
    for (int i = 1; i <= 16; ++i) ASSERT_EQ(runner.Execute("set-pref Part" + std::to_string(i) + " " + value), "ok") << i;
    EXPECT_EQ(runner.Execute("set-pref Part17 " + value),
              "error: not stored: the key or value is too long, or the preferences would pass 1 MB");
    // The refused key reads as never set, and the small value stored first is still there: a
    // refusal leaves no part behind.
    EXPECT_EQ(runner.Execute("pref Part17"), "ok none");
    EXPECT_EQ(runner.Execute("pref Small"), "ok 7");
}

TEST(Tour, StepsSplitTheScriptAndKeepTheirOrder) {
    auto steps = ParseTour("# opening\nframes 2\n\nstep menu\nframes 10\ntap IntroPress\nstep  intro page \nkey right\nstep\n");
    // One nameless step for the lines before the first "step", then three named ones. The note and
    // the blank line give nothing.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].name, "");
    EXPECT_EQ(steps[0].lines, std::vector<std::string>{"frames 2"});
    EXPECT_EQ(steps[1].name, "menu");
    EXPECT_EQ(steps[1].lines, (std::vector<std::string>{"frames 10", "tap IntroPress"}));
    // The extra spaces round the name are dropped, but the one inside it stays.
    EXPECT_EQ(steps[2].name, "intro page");
    // A bare "step" still opens a step, and takes the word itself as its name.
    EXPECT_EQ(steps[3].name, "step");
    EXPECT_TRUE(steps[3].lines.empty());
}

TEST(Tour, EachStepTakesAPictureAndTheLogTellsWhatRan) {
    Engine engine;
    engine.registry().Register("A", [](Scene&) { GameObject::Create("Thing"); });
    // Logged while the scene is being built, so it is an error that no command reply carries; the
    // tour has to gather it from the log.
    engine.registry().Register("B", [](Scene&) { Debug::LogError("B lost its picture"); });
    engine.Boot("A");
    std::vector<std::string> shots;
    // The callback only notes the file name and reports success, so no picture is written. The
    // folder is dropped because it differs from run to run.
    HeadlessScriptHost host(engine, 1.0f / 60.0f, [&](const std::string& path, std::string&) {
        shots.push_back(std::filesystem::path(path).filename().string());
        return true;
    });
    // The process id keeps two runs at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("abjad_tour_test_" + std::to_string(getpid()));
    // Clears what an earlier run with the same id may have left. RunTour then has to make the
    // folder itself, since the log is read from it below.
    std::filesystem::remove_all(dir);
    TourResult r = RunTour(host, ParseTour("frames 1\nstep first\nload B\nstep second page\ntap Nothing\n"), dir.string());
    // Numbers start at 01 with the first named step, and the nameless opening takes no picture. A
    // space in a step's name becomes an underscore in the file name.
    EXPECT_EQ(shots, (std::vector<std::string>{"01_first.png", "02_second_page.png"}));
    EXPECT_EQ(r.screenshots, 2);
    EXPECT_EQ(r.errors, 2);  // the failed tap, and the error B's scene logged
    std::ifstream log(dir / "tour.log");
    std::stringstream text;
    text << log.rdbuf();
    // The log keeps the step's name as written, with its space, unlike the file name.
    EXPECT_NE(text.str().find("step 2 second page"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("tap Nothing -> error: no active object named \"Nothing\""), std::string::npos);
    EXPECT_NE(text.str().find("error logged: B lost its picture"), std::string::npos);
    EXPECT_NE(text.str().find("tour done: 2 pictures, 2 errors"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
