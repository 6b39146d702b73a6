// The monkey's loop: one engine a life, random input each step, every log line counted by kind.
#include "tools/monkey/monkey.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <sstream>

#include "engine/core/all.h"
#include "engine/core/find.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/script/scene_query.h"
#include "engine/render/draw_list_builder.h"
#include "engine/ui/button.h"
#include "scenes/all_scenes.h"

namespace monkey {

namespace {

using engine::Vector2;

// Screens of phones, tablets and desktops, landscape and portrait.
constexpr int kScreens[][2] = {{1920, 1080}, {2340, 1080}, {2048, 1536}, {1280, 720}, {1080, 2340}, {800, 600}};

// Plays random input into one fresh engine after another and counts what happens. Run owns the
// seeded generator and the Report, and every Life borrows both, so the random sequence and the
// frame count carry on from life to life. Step picks an input, which queues events and then calls
// Frames, the one place where the engine advances and frames are counted. Log lines reach the same
// Report through a sink, with KindOf folding similar messages together, and Format prints the
// totals.
class Life {
public:
    Life(std::mt19937& gen, const std::string& firstScene, Report& report, std::uint64_t frameBudget,
         const volatile std::sig_atomic_t* stop)
        : gen_(gen), report_(report), budget_(frameBudget), stop_(stop) {
        // Added before the scenes are registered and the engine boots, so that warnings and errors
        // from start-up are counted too. The lambda holds this, so the sink must not outlive the
        // Life.
        logSink_ = engine::Debug::AddSink([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Warning) ++report_.warnings[KindOf(line.text)];
            if (line.level == engine::LogLevel::Error) ++report_.errors[KindOf(line.text)];
        });
        RegisterAllScenes(engine_.registry());
        scenes_ = engine_.registry().Names();
        // Each draw moves the shared generator on, so adding, removing or reordering a Pick
        // changes everything a given seed plays afterwards.
        const auto& screen = kScreens[Pick(std::size(kScreens))];
        engine_.SetScreenSize(screen[0], screen[1]);
        // Half the lives are later starts, with the consent already given.
        if (Pick(2) == 0) engine_.prefs().SetInt("GDPR", 123);
        // The engine's own generator is seeded from the run's, so that one seed governs both, and
        // before Boot, so that whatever Boot draws follows it as well.
        engine_.random().Seed(static_cast<std::uint32_t>(gen_()));
        engine_.Boot(firstScene);
        Frames(1);
    }
    // The destructor body runs before the members are destroyed, so the sink is gone by the time
    // engine_ is torn down, and lines logged then are not counted.
    ~Life() { engine::Debug::RemoveSink(logSink_); }

    // False once the app quit by itself or the frames are spent.
    bool Step() {
        if (Over()) return false;
        // The limits below are cumulative, so each share is the gap to the limit before it: 40 in
        // 100 random taps, 20 button taps, 10 drags, 4 multi-touches, 6 keys, 18 waits and 2 scene
        // loads. A 72, for instance, passes the drag limit of 70 and ends in Touches.
        const int what = static_cast<int>(Pick(100));
        if (what < 40) {
            Tap(RandomPoint());
        } else if (what < 60) {
            TapAButton();
        } else if (what < 70) {
            Drag();
        } else if (what < 74) {
            Touches();
        } else if (what < 80) {
            static constexpr engine::KeyCode keys[] = {engine::KeyCode::Escape, engine::KeyCode::LeftArrow,
                                                       engine::KeyCode::RightArrow, engine::KeyCode::UpArrow,
                                                       engine::KeyCode::DownArrow, engine::KeyCode::Return};
            Key(keys[Pick(std::size(keys))]);
        } else if (what < 98) {
            // A wait of 1 to 90 frames, up to a second and a half of game time, lets animations
            // and timers move on without input.
            Frames(1 + static_cast<int>(Pick(90)));
        } else {
            // Draws from every registered scene, even when the options name only a few: those
            // decide only where lives start.
            engine::SceneManager::LoadScene(scenes_[Pick(scenes_.size())]);
            Frames(1);
        }
        return !Over();
    }

    bool quit() const { return engine_.quitRequested(); }

private:
    // The budget is compared with the frames of the whole run, not of this life, and the stop flag
    // is read afresh on every call because a signal handler may set it at any moment.
    bool Over() const { return engine_.quitRequested() || report_.frames >= budget_ || (stop_ && *stop_); }

    // n must be at least 1: for 0, n - 1 wraps round to the largest size_t. Button lists are
    // therefore tested for being empty before they get here.
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen_); }
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(gen_); }
    // Mostly on screen, sometimes just off it.
    Vector2 RandomPoint() {
        const float w = static_cast<float>(engine_.screenWidth()), h = static_cast<float>(engine_.screenHeight());
        // The margin is 5% on each side: on a screen 1920 wide, x runs from -96 to 2016.
        return {Uniform(-0.05f * w, 1.05f * w), Uniform(-0.05f * h, 1.05f * h)};
    }

    // Over is asked before each frame, so a long wait or drag stops midway and the run never
    // exceeds its budget.
    void Frames(int n) {
        for (int i = 0; i < n && !Over(); ++i) {
            // The step is fixed and not taken from the clock, so a run does not depend on how fast
            // the machine is.
            engine_.Frame(1.0f / 60.0f);
            // What the window draws each frame.
            engine_.service<engine::DrawListBuilder>().Build();
            ++report_.frames;
            ++report_.framesIn[engine::SceneManager::activeSceneName()];
        }
    }
    // Pointer and touch events leave the key at its default, which only fills the field.
    void Queue(engine::InputEvent::Kind kind, Vector2 p, int finger = 0, engine::KeyCode key = engine::KeyCode::Escape) {
        engine_.input().Queue({kind, p, finger, key});
    }
    void Tap(Vector2 p) {
        Queue(engine::InputEvent::Kind::PointerMove, p);
        Queue(engine::InputEvent::Kind::PointerDown, p);
        // The press is held for one to three frames, so that down and up arrive in different
        // frames.
        Frames(1 + static_cast<int>(Pick(3)));
        Queue(engine::InputEvent::Kind::PointerUp, p);
        Frames(1);
    }
    // Where children look first: the things that answer a tap.
    void TapAButton() {
        auto buttons = engine::FindObjectsOfType<engine::Button>();
        if (buttons.empty()) return Tap(RandomPoint());
        Tap(engine::SceneQuery::ScreenCentre(buttons[Pick(buttons.size())]->gameObject()));
    }
    void Drag() {
        // Half the drags start anywhere, the other half on a button if there is one. The lambda
        // searches for buttons only when that half is chosen.
        Vector2 from = Pick(2) ? RandomPoint() : [&] {
            auto buttons = engine::FindObjectsOfType<engine::Button>();
            return buttons.empty() ? RandomPoint()
                                   : engine::SceneQuery::ScreenCentre(buttons[Pick(buttons.size())]->gameObject());
        }();
        Vector2 to = RandomPoint();
        const int steps = 1 + static_cast<int>(Pick(40));
        Queue(engine::InputEvent::Kind::PointerMove, from);
        Queue(engine::InputEvent::Kind::PointerDown, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Counting from 1 to steps makes the last move land exactly on the end point: 4 steps
            // give 0.25, 0.5, 0.75 and 1. The cast keeps the division from truncating to 0.
            Queue(engine::InputEvent::Kind::PointerMove, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            Frames(1);
        }
        Queue(engine::InputEvent::Kind::PointerUp, to);
        Frames(1);
    }
    // Two or three fingers at once, moving and lifting in any order.
    void Touches() {
        const int fingers = 2 + static_cast<int>(Pick(2));
        // All fingers go down before the next frame runs, so that they arrive together, with ids
        // from 0 up.
        for (int f = 0; f < fingers; ++f) Queue(engine::InputEvent::Kind::TouchBegin, RandomPoint(), f);
        Frames(1);
        for (int step = 0; step < 5; ++step) {
            Queue(engine::InputEvent::Kind::TouchMove, RandomPoint(), static_cast<int>(Pick(fingers)));
            Frames(1);
        }
        // The fingers lift from the highest id down within one frame, each at a new random point
        // and not where it last moved.
        for (int f = fingers - 1; f >= 0; --f) Queue(engine::InputEvent::Kind::TouchEnd, RandomPoint(), f);
        Frames(1);
    }
    void Key(engine::KeyCode key) {
        Queue(engine::InputEvent::Kind::KeyDown, {}, 0, key);
        Frames(1);
        Queue(engine::InputEvent::Kind::KeyUp, {}, 0, key);
        Frames(1);
    }

    std::mt19937& gen_;
    Report& report_;
    std::uint64_t budget_;
    // May be null, which means that nothing outside can stop the run.
    const volatile std::sig_atomic_t* stop_;
    std::uint64_t logSink_ = 0;
    engine::Engine engine_;
    std::vector<std::string> scenes_;
};

}  // namespace

// Copies the text while replacing each quoted part and each number, so that messages differing
// only in those share one count. A quote without a partner is kept: "can't load 12.5" becomes
// "can't load #".
std::string KindOf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            std::size_t close = text.find(c, i + 1);
            if (close != std::string::npos) {
                out += c;
                out += '*';
                out += c;
                // Lands on the closing quote, which the loop's own increment then steps over.
                i = close;
                continue;
            }
        }
        // Dots after the first digit belong to the number, so 1.2.3 gives a single #, while a
        // minus sign stays. The cast matters because isdigit is undefined for negative char
        // values, which non-ASCII bytes can be.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            while (i + 1 < text.size() && (std::isdigit(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '.')) ++i;
            out += '#';
            continue;
        }
        out += c;
    }
    // Long texts are cut at 160 characters, so messages that differ only beyond that count as one
    // kind.
    return out.size() > 160 ? out.substr(0, 160) + "..." : out;
}

Report Run(const Options& options) {
    Report report;
    std::mt19937 gen(options.seed);
    // Log lines are not echoed during the run, since the sink counts them; echo is turned on again
    // before returning.
    engine::Debug::SetEcho(false);
    std::vector<std::string> firsts = options.scenes;
    if (firsts.empty()) {
        // This registry serves only to list the names; each Life fills the registry of its own
        // engine.
        engine::SceneRegistry registry;
        RegisterAllScenes(registry);
        firsts = registry.Names();
    }
    while (report.frames < options.frames && !(options.stop && *options.stop)) {
        // Lives take the first scenes in turn: with three of them, the fourth life sees lives == 3
        // and starts at index 0 again.
        const std::string& first = firsts[static_cast<std::size_t>(report.lives) % firsts.size()];
        Life life(gen, first, report, options.frames, options.stop);
        ++report.lives;
        // The work happens in the condition: Step plays one input and returns false once the app
        // quit, the budget is spent or a stop was asked for.
        for (int i = 0; i < options.inputsPerLife && life.Step(); ++i) {
        }
        if (life.quit()) ++report.quits;
    }
    engine::Debug::SetEcho(true);
    return report;
}

// The maps are sorted by key, so the lines come in a steady order and the output of two runs can
// be compared directly.
std::string Format(const Report& r) {
    std::ostringstream out;
    out << "frames " << r.frames << "\nlives " << r.lives << "\nquits " << r.quits << "\n";
    for (auto& [scene, n] : r.framesIn) out << "scene " << scene << " " << n << "\n";
    for (auto& [kind, n] : r.warnings) out << "warning " << n << " " << kind << "\n";
    for (auto& [kind, n] : r.errors) out << "error " << n << " " << kind << "\n";
    return out.str();
}

}  // namespace monkey
